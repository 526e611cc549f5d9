// A timeline of tweens and callbacks played as one tween: it can be delayed, looped, eased
// as a whole, killed and completed like any tween, and it can sit inside another sequence.
//
//   Sequence s = Sequence::Create();
//   s.Append(Tween::DOScaleY(*t, 0.8f, 0.1f).SetEase(Ease::InQuart))
//    .Append(Tween::DOScaleY(*t, 1.0f, 0.1f))
//    .Insert(0.0f, Tween::DOMoveX(*t, 2.0f, 0.2f))
//    .AppendCallback([this] { Landed(); })
//    .OnComplete([this] { Done(); });
//
// Rules:
// - Append places a tween (its delay included) at the current end of the timeline; Insert
//   at a time; AppendInterval lengthens the timeline; callbacks run when the play head
//   reaches their time (in every pass; backwards passes of a yoyo too). Entries at equal
//   times run in the order they were added, so an appended callback runs after the tweens
//   that end at its time.
// - The timeline is built before the sequence first advances; a tween that has already
//   advanced, or is in another sequence, cannot join (a warning is logged).
// - A tween inside a sequence reads its start value when the play head first reaches it.
//   Its own loops (without end counts as one) and ease apply inside its slot; its
//   completion is called once, the first time it ends. Its target's death ends it alone.
// - The sequence's own ease (Linear unless set) maps the whole timeline; curves that
//   overshoot are clamped to it.
#pragma once
#include <functional>

#include "platform/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    // An empty handle; use Create() for a new sequence.
    Sequence() = default;
    // A new, empty, registered sequence.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The tween options, returning the sequence.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetEase(AnimationCurve curve) { Tween::SetEase(std::move(curve)); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& OnComplete(std::function<void()> callback) { Tween::OnComplete(std::move(callback)); return *this; }
    Sequence& SetTarget(const void* target) { Tween::SetTarget(target); return *this; }
    Sequence& SetLink(const Object& object) { Tween::SetLink(object); return *this; }
    Sequence& SetLink(std::function<bool()> alive) { Tween::SetLink(std::move(alive)); return *this; }

    // Length of one pass of the timeline, in seconds.
    float Duration() const;

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    detail::SequenceCore* Timeline() const;
    Sequence& Add(double at, const Tween& tween);
};

}  // namespace engine
