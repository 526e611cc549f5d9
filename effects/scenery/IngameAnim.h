// A random thunderstorm over the match background: every 20 s, one time in two, a flash of
// bolts (one or both of each pair) with a sky shine and the sound "StageThunder" (left out
// while a popup is open).
#pragma once
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class UISprite;
}

class IngameAnim : public engine::Component {
public:
    static constexpr float CheckSeconds = 20.0f;

    std::vector<engine::Ref<engine::UISprite>> LightningSpirte;
    engine::Ref<engine::UISprite> ShineSprite;
    float EventTime = 30.0f;
    std::vector<int> RandomThunder;

protected:
    void OnEnable() override;
    void Start() override { EventTime = CheckSeconds; }
    void Update() override;

private:
    void Check();
    void HideAll();
    void ChooseBolts(int first);
    engine::Co Co_Storm();
    engine::Co Co_FlashIn();
    engine::Co Co_ShineFade();
    engine::Co Co_BoltFade();
};
