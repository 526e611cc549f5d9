// Internals of the tween library, shared by Tween, Sequence and the manager that advances
// them. Game code uses Tween.h and Sequence.h; nothing here is part of their contract.
//
// A tween's clock: `t` counts seconds from the moment it first advanced, its delay included.
// After the delay the tween reads its start value (Startup), then plays `loops` passes of
// `duration` seconds each; a yoyo pass with an odd index plays backwards. A pass boundary
// shows the end of the pass that just finished, so every pass reaches its end on a frame.
// Time comparisons allow kTimeEpsilon (one microsecond, the engine clock's resolution) so
// that frame times summed in floating point land on the boundaries they add up to.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenValues.h"

namespace engine {

enum class LoopType : std::uint8_t {
    Restart,  // every pass plays from the start value to the end value
    Yoyo,     // passes alternate forwards and backwards
};

namespace detail {

inline constexpr double kTimeEpsilon = 1e-6;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // Options (set through the handles before the tween starts).
    double duration = 0.0;  // seconds per pass; units per second while speedBased and not started
    double delay = 0.0;
    int loops = 1;  // passes; -1 plays without end
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
    bool speedBased = false;
    Ref<Object> link;                  // when linked: the tween ends once it reads null
    bool linked = false;
    std::function<bool()> alive;       // false once the target is gone
    std::function<void()> onComplete;  // called at most once

    // State.
    bool dead = false;       // killed, finished or its target is gone: never touched again
    bool nested = false;     // owned by a sequence, advanced by it
    bool startedUp = false;  // start values read
    bool completed = false;  // onComplete has been called (or was due)
    double elapsed = 0.0;    // top-level: seconds advanced so far

    // The identity Tween::Kill(target) looks for (null: none).
    const void* target() const { return m_Target; }
    void SetTarget(const void* target);
    // False when no tween in existence names target, so a kill by target has nothing to find.
    static bool AnyNames(const void* target);

    bool IsAlive() const { return (!linked || link.alive()) && (!alive || alive()); }
    // Passes actually played: at least one; a nested tween never plays without end.
    int EffectiveLoops() const {
        if (loops < 0) return nested ? 1 : -1;
        return loops == 0 ? 1 : loops;
    }
    // Delay plus every pass; infinity for a tween without end.
    double FullDuration() const;
    // The eased progress for a linear progress in [0, 1].
    double Eased(double linear) const {
        if (curve) return curve->Evaluate(static_cast<float>(linear));
        if (ease == Ease::Linear) return linear;
        return EaseValue(ease, static_cast<float>(linear));
    }

    // Top-level: advance by dt seconds of the scaled clock. Inline up to the quiet check, as
    // many sequences wait between their entries on most frames.
    void Advance(double dt) {
        if (dead) return;
        if (dt > 0.0) elapsed += dt;
        if (elapsed < m_QuietUntil && StaysQuiet()) return;
        Play();
    }
    // Show the state at time t of this tween's clock. fire: sequence callbacks crossed on
    // the way are called (false while rewinding).
    void GotoElapsed(double t, bool fire) {
        if (!StepInPass(t, fire)) Goto(t, fire, false);
    }
    // Ends the tween; with complete, first shows its final state and calls onComplete
    // (once). Asked from inside one of its own callbacks, it takes effect when the tween's
    // step returns, and a plain kill stops the rest of that step.
    void Kill(bool complete);
    // Shows the start values again (a parent sequence restarting a pass).
    virtual void Rewind() = 0;
    virtual bool IsSequence() const { return false; }

protected:
    // Reads the start values; false when the target is gone.
    virtual bool Startup() = 0;
    // Shows pass `loop` (played forwards or not) at linear progress `linear` in [0, 1].
    virtual void Render(long long loop, bool forward, double linear, bool fire) = 0;

    bool Forward(long long loop) const { return loopType != LoopType::Yoyo || loop % 2 == 0; }
    // A plain kill was asked during this step: the rest of the step is skipped.
    bool stopping() const { return m_PendingKill && !m_PendingComplete; }

    long long m_Loop = 0;  // the pass shown last
    // A top-level advance to a clock below this changes nothing but the clock (a sequence
    // between its entries); minus infinity when every advance has to be played.
    double m_QuietUntil = -std::numeric_limits<double>::infinity();

private:
    void Goto(double t, bool fire, bool force);
    // What Goto(t, fire, false) does for a started single pass whose target is alive, with
    // t between its delay and its end (nearly every step of every tween): shows the place
    // in the pass. False, with nothing done, for every other case.
    bool StepInPass(double t, bool fire) {
        const double d = duration;
        if (dead || !startedUp || t + kTimeEpsilon < delay || EffectiveLoops() != 1 || !(d > kTimeEpsilon && d < 1e9)) {
            return false;
        }
        const double local = std::max(0.0, t - delay);
        if (!(local < d - kTimeEpsilon)) return false;
        if (!IsAlive()) {
            dead = true;
            return true;
        }
        ++m_Busy;
        Render(0, true, std::clamp(local / d, 0.0, 1.0), fire);
        m_Loop = 0;
        --m_Busy;
        if (m_PendingKill && m_Busy == 0) FinishPendingKill();
        return true;
    }
    // A kill asked during the step, now that the step has returned.
    void FinishPendingKill();
    // Whether an advance short of m_QuietUntil may be left out: the options can still change
    // while playing, so they are checked with the clock.
    bool StaysQuiet() const { return ease == Ease::Linear && !curve && EffectiveLoops() == 1 && IsAlive(); }
    // Shows the clock's time; the tween ends once it has completed.
    void Play();

    const void* m_Target = nullptr;
    int m_Busy = 0;
    bool m_PendingKill = false;
    bool m_PendingComplete = false;
};

// A tween of one value of type T through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{};
    T endValue{};
    // Optional: turns (start, end) into the change to play (shortest-way rotations).
    T (*changeRule)(const T& start, const T& end) = nullptr;
    // Optional: applied to every value set (snapping to whole units).
    T (*shape)(const T& value) = nullptr;

    void Rewind() override {
        if (!dead && startedUp && IsAlive()) Set(startValue);
    }

protected:
    bool Startup() override {
        startValue = getter();
        m_Change = changeRule ? changeRule(startValue, endValue) : TweenChange(startValue, endValue);
        if (speedBased) {
            const double speed = duration;
            const double distance = static_cast<double>(TweenDistance(m_Change));
            duration = speed > 0.0 ? distance / speed : 0.0;
        }
        return true;
    }

    void Render(long long, bool forward, double linear, bool) override {
        const double eased = Eased(forward ? linear : 1.0 - linear);
        if (eased == 1.0) Set(endValue);
        else if (eased == 0.0) Set(startValue);
        else Set(TweenLerp(startValue, m_Change, eased));
    }

private:
    void Set(const T& v) { setter(shape ? shape(v) : v); }

    T m_Change{};
};

// A timeline of tweens and callbacks at fixed times, played as one tween. Its own ease is
// Linear unless set: the parts keep their own eases and timing.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        // The tween's FullDuration(): its delay, duration and loops are fixed once it has
        // joined, and the timeline reads this on every step.
        double full = 0.0;
    };

    // Adds in time order (equal times keep the order of adding). Returns false for a
    // tween that cannot join (already playing, in a sequence, or this sequence itself).
    bool Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);
    // Lengthens the timeline to at least `end` seconds.
    void Extend(double end);

    const std::vector<Entry>& entries() const { return m_Entries; }

    bool IsSequence() const override { return true; }
    void Rewind() override;

protected:
    bool Startup() override { return true; }
    void Render(long long loop, bool forward, double linear, bool fire) override;

private:
    void MoveTo(double p, bool fire);
    void RewindChildren();
    double PassEnd(long long loop) const { return Forward(loop) ? duration : 0.0; }

    // Moves m_Passed over the leading entries that a forward move from m_Last leaves alone.
    void SkipPassed();
    // Sets m_QuietUntil after a step.
    void NoteQuiet();

    std::vector<Entry> m_Entries;
    // Timeline position shown last; minus infinity before the pass has begun.
    double m_Last = -std::numeric_limits<double>::infinity();
    // The leading entries already played through (a callback crossed, a tween ended or
    // dead) as seen from m_Last: a forward move starts after them.
    std::size_t m_Passed = 0;
};

// Owns every playing top-level tween and advances them in the order they were created.
class TweenManager {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    static void Update(double deltaTime);
    static int KillTarget(const void* target, bool complete);
    static int KillAll(bool complete);
    static void Reset();
    static int ActiveCount();
    static void Reserve(int capacity);
};

}  // namespace detail
}  // namespace engine
