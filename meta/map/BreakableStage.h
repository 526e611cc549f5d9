// The break animation of a stage button: the board over the button cracks away with two
// bursts, then the animation hides itself. The stage list keeps one, made from its template
// at Init, and moves it onto the button to break (StageItemManager.BreakableStageSet).
//
// The bursts are objects shown at the break (particle effects of the map's art).
#pragma once
#include <functional>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UISprite;
}

class BreakableStage : public engine::Component {
public:
    float PreDelay = 0.3f;
    float BrokenDelay = 0.8f;
    engine::Ref<engine::UISprite> StageImage;
    engine::Ref<engine::GameObject> BreakBoard;
    engine::Ref<engine::GameObject> BreakParticleSystem;
    engine::Ref<engine::GameObject> BreakParticleSystem_2;
    // A run has started since the last Init.
    bool isDirty = false;

    BreakableStage() = default;
    BreakableStage(const BreakableStage& o)
        : Component(o), PreDelay(o.PreDelay), BrokenDelay(o.BrokenDelay), StageImage(o.StageImage), BreakBoard(o.BreakBoard),
          BreakParticleSystem(o.BreakParticleSystem), BreakParticleSystem_2(o.BreakParticleSystem_2) {}

    void Init(engine::GameObject* root);
    void Run(std::function<void()> onComplete);
    int AddOnComplete(std::function<void()> fn) { return m_OnComplete.Add(std::move(fn)); }
    void RemoveOnComplete(int id) { m_OnComplete.Remove(id); }

protected:
    void OnDisable() override;

private:
    engine::Co Co_Break();
    void Complete();
    engine::Event<> m_OnComplete;
};
