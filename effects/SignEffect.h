// The flash of a piece about to go off (a bomb's highlight): an additive copy of the piece's
// sprite laid just in front of it, blinking from black to the given brightness every 0.1 s
// until its time is up; then it goes back to the pool. It rides on the piece's object, so
// it moves and hides with the piece.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}

class SignEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> m_Sr;
    float m_Time = 0.0f;

    // Flashes over render for time seconds.
    void Play(engine::SpriteRenderer* render, float brightness, float time);
    // A slower flash without end.
    void Init(engine::SpriteRenderer* render, float brightness);
    void SetSprite(const engine::Sprite* sprite);
    void Restore();

    static void RegisterTemplateType();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Stop();
    void Lay(engine::SpriteRenderer* render);
    engine::Co Co_Flash();

    engine::Tween m_Flash;
    engine::CoHandle m_Sequence;
};
