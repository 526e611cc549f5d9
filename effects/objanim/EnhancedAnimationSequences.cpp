/*
 * Plays a list of events in order, each with a wait before and after its action, and calls the
 * callback at the end. Setting run makes Update start one pass and clear the flag, so one setting
 * gives one run.
 */
#include "effects/objanim/EnhancedAnimationSequences.h"

engine::Co EnhancedAnimationSequences::RunAnimation(std::function<void()> endCallback) {
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        if (Animations[i].StartDelay > 0.0f) co_await engine::WaitForSeconds(Animations[i].StartDelay);
        // The list may have shrunk during the wait, so the index is checked again before the entry
        // is used.
        if (i >= Animations.size()) break;
        SequenceEvent& e = Animations[i];
        if (!e.Action.sceneListeners.empty()) {
            for (const auto& listener : e.Action.sceneListeners) listener(e.Argument);
            e.Action.runtime.Invoke(e.Argument);
        }
        if (e.Duration > 0.0f) co_await engine::WaitForSeconds(e.Duration);
    }
    if (endCallback) endCallback();
}

float EnhancedAnimationSequences::GetAllDelay() {
    // The sum is taken once and kept, so later changes to the list do not show. Events of 0.5 + 1
    // and 0 + 2 seconds give 3.5.
    if (!isPlayTimeInitialized) {
        PlayTime = 0.0f;
        for (const SequenceEvent& e : Animations) PlayTime += e.StartDelay + e.Duration;
        isPlayTimeInitialized = true;
    }
    return PlayTime;
}

void EnhancedAnimationSequences::Update() {
    if (!run) return;
    run = false;
    StartCoroutine(RunAnimation(nullptr));
}
