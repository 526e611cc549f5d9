// A scripted list of events over time: each waits its start delay, fires its action with its
// argument (when the scene gave the action a listener) and then pauses for its duration.
// GetAllDelay tells the whole length in advance (cached at the first call). The in-stage
// reward offer's click animation is one.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

struct CustomEventArg {
    bool arg_bool = false;
    int arg_int = 0;
    float arg_float = 0.0f;
    std::string arg_string;
};

// An event whose listeners are configured with the scene (sceneListeners); listeners added at
// run time are called too, but only when the scene configured at least one.
struct CustomEvent {
    std::vector<std::function<void(const CustomEventArg&)>> sceneListeners;
    engine::Event<const CustomEventArg&> runtime;
};

struct SequenceEvent {
    float StartDelay = 0.0f;
    CustomEvent Action;
    CustomEventArg Argument;
    float Duration = 0.0f;
};

class EnhancedAnimationSequences : public engine::Component {
public:
    std::vector<SequenceEvent> Animations;
    // Set by the scene or an editor: the next frame starts a run without a callback.
    bool run = false;

    const std::string& SequenceKey() const { return m_SequenceKey; }
    engine::Co RunAnimation(std::function<void()> endCallback);
    float GetAllDelay();

protected:
    void Update() override;

private:
    std::string m_SequenceKey;
    bool isPlayTimeInitialized = false;
    float PlayTime = 0.0f;
};
