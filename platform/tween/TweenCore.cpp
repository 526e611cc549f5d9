#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"

namespace engine::detail {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A sequence walks at most this many whole passes in one step (a long stall over a short
// looping sequence); earlier skipped passes are jumped over.
constexpr long long kMaxPassesPerStep = 1000;
// How far short of its next entry (or its end) a sequence has to be for a step to be left
// out: far more than the rounding between the clock and the timeline position.
constexpr double kQuietMargin = 1e-4;

bool Contains(const TweenCore& root, const TweenCore* wanted) {
    if (&root == wanted) return true;
    if (!root.IsSequence()) return false;
    for (const auto& e : static_cast<const SequenceCore&>(root).entries()) {
        if (e.tween && Contains(*e.tween, wanted)) return true;
    }
    return false;
}

// How many tweens in existence name each target (dead ones too, until they are freed):
// kills by target, asked far more often than tweens are made, skip the walk over every
// playing tween when the count is zero. Never destroyed: tweens may outlive statics.
std::unordered_map<const void*, int>& TargetCounts() {
    static auto* counts = new std::unordered_map<const void*, int>();
    return *counts;
}

}  // namespace

TweenCore::~TweenCore() { SetTarget(nullptr); }

void TweenCore::SetTarget(const void* target) {
    if (target == m_Target) return;
    auto& counts = TargetCounts();
    if (m_Target != nullptr) {
        const auto it = counts.find(m_Target);
        if (it != counts.end() && --it->second <= 0) counts.erase(it);
    }
    m_Target = target;
    if (m_Target != nullptr) ++counts[m_Target];
}

bool TweenCore::AnyNames(const void* target) { return TargetCounts().contains(target); }

double TweenCore::FullDuration() const {
    const int passes = EffectiveLoops();
    if (passes < 0) return kInfinity;
    return delay + duration * passes;
}

void TweenCore::Play() {
    if (!StepInPass(elapsed, true)) Goto(elapsed, true, false);
    if (completed) dead = true;
}

void TweenCore::FinishPendingKill() {
    m_PendingKill = false;
    const bool complete = m_PendingComplete;
    m_PendingComplete = false;
    Kill(complete);
}

void TweenCore::Kill(bool complete) {
    if (dead) return;
    if (m_Busy > 0) {
        m_PendingKill = true;
        m_PendingComplete = m_PendingComplete || complete;
        return;
    }
    const auto self = shared_from_this();
    if (complete && !completed) Goto(elapsed, true, true);
    dead = true;
}

void TweenCore::Goto(double t, bool fire, bool force) {
    if (dead) return;
    if (!IsAlive()) {
        dead = true;
        return;
    }
    if (!force && t + kTimeEpsilon < delay) {
        if (startedUp) Rewind();
        return;
    }
    if (!startedUp) {
        startedUp = true;
        if (!Startup()) {
            dead = true;
            return;
        }
    }
    const double local = std::max(0.0, t - delay);
    const int passes = EffectiveLoops();
    const double d = duration;
    long long loop = 0;
    double linear = 1.0;
    bool finished = false;
    if (force) {
        // The end of the last pass; without end, the forward end of the pass under way.
        loop = passes > 0 ? passes - 1 : (Forward(m_Loop) ? m_Loop : m_Loop + 1);
        finished = true;
    } else if (d <= kTimeEpsilon) {
        loop = passes > 0 ? passes - 1 : m_Loop;
        finished = passes > 0;
    } else if (passes > 0 && local >= d * passes - kTimeEpsilon) {
        loop = passes - 1;
        finished = true;
    } else {
        // One pass not yet at its end (most tweens, every frame): local / d is below 1 for
        // any duration short of 1e9 s, so the pass is the first and the place is local.
        const bool firstPass = passes == 1 && d < 1e9;
        loop = firstPass ? 0 : static_cast<long long>(std::floor(local / d));
        double pos = firstPass ? local : local - static_cast<double>(loop) * d;
        if (pos < kTimeEpsilon && loop > 0) {  // a boundary shows the end of the pass before it
            --loop;
            pos = d;
        }
        linear = d - pos < kTimeEpsilon ? 1.0 : std::clamp(pos / d, 0.0, 1.0);
    }

    ++m_Busy;
    Render(loop, Forward(loop), linear, fire);
    m_Loop = loop;
    --m_Busy;

    if (m_PendingKill && m_Busy == 0) {
        FinishPendingKill();
        return;
    }
    if (dead) return;
    if (finished && !completed) {
        completed = true;
        if (onComplete) {
            auto callback = std::move(onComplete);
            onComplete = nullptr;
            callback();
        }
    }
}

// ---- SequenceCore ----

bool SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || dead || startedUp || tween->dead || tween->nested || tween->startedUp ||
        Contains(*tween, this)) {
        return false;
    }
    if (tween->speedBased) {
        Log::Warning("Tween: a speed-based tween in a sequence plays its speed as seconds");
        tween->speedBased = false;
    }
    tween->nested = true;
    if (!(at > 0.0)) at = 0.0;
    const auto it = std::upper_bound(m_Entries.begin(), m_Entries.end(), at,
                                     [](double a, const Entry& e) { return a < e.at; });
    const double full = tween->FullDuration();
    m_Entries.insert(it, Entry{at, std::move(tween), nullptr, full});
    Extend(at + full);
    return true;
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    if (!callback || dead || startedUp) return;
    if (!(at > 0.0)) at = 0.0;
    const auto it = std::upper_bound(m_Entries.begin(), m_Entries.end(), at,
                                     [](double a, const Entry& e) { return a < e.at; });
    m_Entries.insert(it, Entry{at, nullptr, std::move(callback), 0.0});
    Extend(at);
}

void SequenceCore::Extend(double end) {
    if (end > duration && std::isfinite(end)) duration = end;
}

void SequenceCore::Rewind() {
    RewindChildren();
    m_Loop = 0;
}

void SequenceCore::RewindChildren() {
    if (dead || !startedUp) return;
    for (std::size_t i = m_Entries.size(); i-- > 0;) {
        const auto& t = m_Entries[i].tween;
        if (t && !t->dead && t->startedUp) t->Rewind();
    }
    m_Last = -kInfinity;
    m_Passed = 0;
    m_QuietUntil = -kInfinity;
}

void SequenceCore::SkipPassed() {
    while (m_Passed < m_Entries.size()) {
        const Entry& e = m_Entries[m_Passed];
        const bool passed = e.callback ? !(m_Last < e.at - kTimeEpsilon)
                                       : e.tween->dead || !(m_Last < e.at + e.full - kTimeEpsilon);
        if (!passed) return;
        ++m_Passed;
    }
}

void SequenceCore::Render(long long loop, bool forward, double linear, bool fire) {
    if (loop > m_Loop) {
        // Finish the pass under way, then play the whole passes stepped over.
        MoveTo(PassEnd(m_Loop), fire);
        for (long long l = std::max(m_Loop + 1, loop - kMaxPassesPerStep); l <= loop; ++l) {
            if (dead || stopping()) return;
            if (loopType == LoopType::Restart) RewindChildren();
            if (l < loop) MoveTo(PassEnd(l), fire);
        }
    }
    if (dead || stopping()) return;
    const double eased = std::clamp(Eased(forward ? linear : 1.0 - linear), 0.0, 1.0);
    MoveTo(eased * duration, fire);
    NoteQuiet();
}

void SequenceCore::NoteQuiet() {
    // A single linear pass moves forward with the clock: until the play head reaches the
    // first entry not yet played through (or the end), a step only moves the head, and
    // the next step that does play starts from the same entries (everything before the head
    // stays played through), so those steps can be left out.
    m_QuietUntil = -kInfinity;
    if (nested || dead || stopping() || curve || ease != Ease::Linear || EffectiveLoops() != 1 ||
        duration <= kTimeEpsilon || !startedUp) {
        return;
    }
    const double next = m_Passed < m_Entries.size() ? std::min(m_Entries[m_Passed].at, duration) : duration;
    m_QuietUntil = delay + next - kQuietMargin;
}

void SequenceCore::MoveTo(double p, bool fire) {
    const double last = m_Last;
    if (p == last) return;
    if (p > last) {
        // Long sequences are walked every frame: the entries a forward move leaves alone
        // are stepped over (unless the sequence is ending, when only the first is looked at).
        const std::size_t first = dead || stopping() ? 0 : m_Passed;
        for (std::size_t i = first; i < m_Entries.size(); ++i) {
            const Entry& e = m_Entries[i];
            if (p < e.at - kTimeEpsilon) break;
            if (e.callback) {
                if (fire && last < e.at - kTimeEpsilon) e.callback();
            } else if (!e.tween->dead) {
                const double full = e.full;
                if (last < e.at + full - kTimeEpsilon) e.tween->GotoElapsed(std::clamp(p - e.at, 0.0, full), fire);
            }
            if (dead || stopping()) break;
        }
    } else {
        for (std::size_t i = m_Entries.size(); i-- > 0;) {
            const Entry& e = m_Entries[i];
            if (last < e.at - kTimeEpsilon) continue;  // not reached in this pass
            if (e.callback) {
                if (fire && p <= e.at + kTimeEpsilon && last > e.at + kTimeEpsilon) e.callback();
            } else if (!e.tween->dead && p < e.at + e.full) {
                e.tween->GotoElapsed(std::max(0.0, p - e.at), fire);
            }
            if (dead || stopping()) break;
        }
    }
    m_Last = p;
    if (p < last) m_Passed = 0;
    SkipPassed();
}

// ---- TweenManager ----

namespace {

struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> list;
    // Tweens forgotten by a Reset during an update, kept until the update returns.
    std::vector<std::shared_ptr<TweenCore>> forgotten;
    bool updating = false;
    unsigned generation = 0;  // bumped by Reset, so an update under way stops
};

ManagerState& State() {
    static ManagerState s;
    return s;
}

int KillIn(TweenCore& t, const void* target, bool complete) {
    if (t.dead) return 0;
    if (t.target() == target) {
        t.Kill(complete);
        return 1;
    }
    if (!t.IsSequence()) return 0;
    int count = 0;
    const auto& entries = static_cast<SequenceCore&>(t).entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const auto child = entries[i].tween) count += KillIn(*child, target, complete);
    }
    return count;
}

// Tweens advance in the frame's tween phase on the scaled clock, and every static reset
// (scene teardown, engine shutdown, test fixtures) forgets them. Installed with the first
// tween, so nothing runs before the engine's own statics exist.
void InstallOnce() {
    static const bool installed = [] {
        Engine::SetPhaseHook(FramePhase::Tweens,
                             [] { TweenManager::Update(static_cast<double>(Time::deltaMicros()) / 1e6); });
        StaticResets::Register("Tween", [] { TweenManager::Reset(); });
        return true;
    }();
    (void)installed;
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    InstallOnce();
    State().list.push_back(std::move(tween));
}

void TweenManager::Update(double deltaTime) {
    ManagerState& s = State();
    if (s.updating) {
        Log::Warning("Tween: update asked from inside a tween callback; ignored");
        return;
    }
    s.updating = true;
    const unsigned generation = s.generation;
    // Tweens started by callbacks during this pass join on the next update.
    const std::size_t count = s.list.size();
    for (std::size_t i = 0; i < count && generation == s.generation; ++i) {
        TweenCore* t = s.list[i].get();
        if (!t->dead && !t->nested) t->Advance(deltaTime);
    }
    s.updating = false;
    s.forgotten.clear();
    std::erase_if(s.list, [](const std::shared_ptr<TweenCore>& t) { return t->dead || t->nested; });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target || !TweenCore::AnyNames(target)) return 0;
    ManagerState& s = State();
    int count = 0;
    // Tweens started by the completions called here are not the ones asked about.
    const std::size_t size = s.list.size();
    for (std::size_t i = 0; i < size && i < s.list.size(); ++i) {
        const auto t = s.list[i];
        if (!t->nested) count += KillIn(*t, target, complete);
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    ManagerState& s = State();
    int count = 0;
    const std::size_t size = s.list.size();
    for (std::size_t i = 0; i < size && i < s.list.size(); ++i) {
        const auto t = s.list[i];
        if (t->dead || t->nested) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

void TweenManager::Reset() {
    ManagerState& s = State();
    for (const auto& t : s.list) t->dead = true;
    if (s.updating) {
        s.forgotten.insert(s.forgotten.end(), s.list.begin(), s.list.end());
    }
    s.list.clear();
    ++s.generation;
}

int TweenManager::ActiveCount() {
    int count = 0;
    for (const auto& t : State().list) count += (!t->dead && !t->nested) ? 1 : 0;
    return count;
}

void TweenManager::Reserve(int capacity) {
    if (capacity > 0) State().list.reserve(static_cast<std::size_t>(capacity));
}

}  // namespace engine::detail
