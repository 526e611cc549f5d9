/*
 * Builds a timeline by placing tweens and callbacks on a shared SequenceCore. Each edit passes
 * through Timeline, which yields the core only while it may still change; otherwise the call does
 * nothing and returns the handle for chaining.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::TweenManager::Add(core);
    return Sequence(std::move(core));
}

detail::SequenceCore* Sequence::Timeline() const {
    auto* c = Editable();
    if (!c || !c->IsSequence()) return nullptr;
    // Tested after the dead and non-sequence cases, which return without a warning.
    if (c->startedUp || c->nested) {
        Log::Warning("Sequence: the timeline of a sequence that is playing or inside another one cannot change");
        return nullptr;
    }
    return static_cast<detail::SequenceCore*>(c);
}

Sequence& Sequence::Add(double at, const Tween& tween) {
    auto* timeline = Timeline();
    if (timeline && !timeline->Add(at, tween.m_Core)) {
        Log::Warning("Sequence: a tween that is playing, in a sequence, or holds this sequence cannot be added");
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The current duration becomes the start time: after 0.5 s of content the tween is placed at
    // 0.5. The 0.0 for a dead or empty handle is never used, since Timeline then returns null.
    auto* c = Editable();
    return Add(c ? c->duration : 0.0, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) { return Add(atSeconds, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    auto* timeline = Timeline();
    if (timeline && seconds > 0.0f) timeline->Extend(timeline->duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* timeline = Timeline()) timeline->AddCallback(timeline->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* timeline = Timeline()) timeline->AddCallback(atSeconds, std::move(callback));
    return *this;
}

// Reads m_Core rather than Editable, so an ended sequence still reports its length.
float Sequence::Duration() const { return m_Core ? static_cast<float>(m_Core->duration) : 0.0f; }

}  // namespace engine
