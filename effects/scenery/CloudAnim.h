// A cloud that drifts right from a start anchor to an end anchor and starts over: a stage
// cloud fades in over the right half of its way, an in-match cloud keeps its alpha.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class UISprite;
}

enum class CloudType { Stage = 0, Ingame = 1 };

class CloudAnim : public engine::Component {
public:
    CloudType type = CloudType::Stage;
    engine::Ref<engine::UISprite> SpriteImage;
    engine::Ref<engine::GameObject> StartAncher;
    engine::Ref<engine::GameObject> EndAncher;
    float StartVecX = 0.0f;
    float EndVecX = 0.0f;
    float StartVecY = 0.0f;
    float Speed = 0.0f;
    float CurrentColor = 1.0f;
    engine::Color colorA = engine::Color::white();
    bool StartAnim = false;

    void SetValue();

protected:
    void Start() override;
    void Update() override;

private:
    void Reset();
};
