// A scripted switch of objects on and off over time: each pair waits its delay (times Speed)
// and then shows or hides its target; half a second after the last pair the sequence hides
// its own object. The gold-box banner plays its box and character animations with it.
//
//   co_await StartCoroutine(sequence->RunAnimation([this] { isContinue = true; }));
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct TimePair {
    float delay = 0.0f;
    bool value = true;
    engine::Ref<engine::GameObject> Target;
};

class SimpleAnimationSequence : public engine::Component {
public:
    static constexpr float TailSeconds = 0.5f;

    std::vector<TimePair> Animations;
    float Speed = 1.0f;
    // Pairs reached over all runs.
    int count = 0;
    int length = 0;

    // One run, for the caller to start on its own object; the run ends when the last pair is
    // set, the hiding tail goes on on this object and then calls onDeactive.
    engine::Co RunAnimation(std::function<void()> onDeactive);
    void Deactive() { gameObject()->SetActive(false); }

private:
    engine::Co Co_Tail(std::function<void()> onDeactive);
};
