// UITweener: the widget tweens, animation components placed on UI objects by the layout
// files: a value runs from `from` to `to` over `duration` seconds after `delay`, shaped by
// an ease (Linear unless given) or by a key-frame curve, once, in a loop, or back and forth
// (PingPong). The subclasses (UITweens.h) move, scale, turn or fade their object.
//
//   auto* t = go->AddComponent<engine::TweenScale>();
//   t->from = {1, 1, 1}; t->to = {1.2f, 1.2f, 1};
//   t->duration = 0.4f; t->style = engine::UITweenStyle::PingPong;
//   t->ResetToBeginning(); t->PlayForward();
//
// Rules:
// - An enabled tweener plays (each frame's Update, on the scaled clock unless
//   ignoreTimeScale); enabling it, or showing its object, plays it on from where it was;
//   disabling it, or hiding its object, stops it there.
// - A Once tweener stops at its end and switches itself off, then delivers its finished
//   event exactly once per play: the onFinished handlers, then callWhenFinished by method
//   name on eventReceiver (UITweener::current is the tweener finishing).
// - ResetToBeginning puts the value back to the start of the direction it plays in and
//   lets the delay count again. The static helpers act on every tweener of an object, or
//   of its whole subtree, or of one tween group.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/ui/EventDelegate.h"

namespace engine {

enum class UITweenStyle { Once = 0, Loop = 1, PingPong = 2 };

class UITweener : public Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    UITweenStyle style = UITweenStyle::Once;
    Ease ease = Ease::Linear;
    AnimationCurve curve;  // when it has keys it shapes the value instead of the ease
    bool ignoreTimeScale = false;
    int tweenGroup = 0;
    std::vector<EventDelegate> onFinished;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;

    static inline UITweener* current = nullptr;

    // Progress 0..1 along the tween (before the ease).
    float tweenFactor() const { return m_Factor; }
    bool forward() const { return m_Forward; }
    bool isPlaying() const { return isActiveAndEnabled(); }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!m_Forward); }
    void ResetToBeginning();
    // Shows the value at a progress 0..1 (clamped).
    void Sample(float factor, bool isFinished);
    // Jumps to the end of the direction it plays in and stops there (no finished event).
    void Finish();

    // Every tweener on the object (and below it); group -1 takes every group.
    static std::vector<UITweener*> GetAll(GameObject* go, bool includeChildren, int group = -1);
    static void PlayAll(GameObject* go, bool forward, bool includeChildren, bool reset = true, int group = -1);
    static void ResetAll(GameObject* go, bool includeChildren, int group = -1);
    static void StopAll(GameObject* go, bool includeChildren, int group = -1);

protected:
    virtual void OnUpdate(float value, bool isFinished) = 0;
    void Update() override;

private:
    float m_Factor = 0.0f;
    bool m_Forward = true;
    bool m_Started = false;
    float m_DelayLeft = 0.0f;
};

}  // namespace engine
