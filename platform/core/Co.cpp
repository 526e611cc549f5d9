/*
 * Keeps the frames of timed sequences in a slot table and resumes them in two frame phases.
 * Awaiting something calls a Suspend function, which stamps the promise with a new serial and
 * leaves an entry in a queue or with the awaited sequence. RunDue and RunEndOfFrame swap their
 * queue out, check its entries with Valid and pass the due ones to Resume. End removes a sequence
 * and moves its awaiters to the ready list, which DrainReady works off. All of this shares one
 * global Scheduler without locks, so it has to be used from one thread.
 */
#include "platform/core/Co.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Unending.h"

namespace engine {

namespace detail {
struct CoAccess {
    static std::vector<std::uint64_t>& Owned(Component* c) { return c->m_Coroutines; }
    static bool Destroyed(const Component* c) { return c->m_Destroyed; }
};
}  // namespace detail

namespace {

// One queued wait. Entries are not searched for and removed when a sequence ends or moves on; the
// id or serial no longer matches, and Valid rejects them.
struct Entry {
    std::uint64_t id;
    std::uint32_t serial;
};

struct Slot {
    detail::CoFrame frame;
    // Starts at 1, so no id handed out is 0, the value of an empty handle.
    std::uint32_t generation = 1;
};

// Sequences live in a slot table; an id is (generation << 32) | (slot + 1), so a stale
// handle never names a newer sequence.
struct Scheduler {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Entry> waiting;     // next-frame, time and predicate waits
    std::vector<Entry> batch;       // the waits being examined this phase
    std::vector<Entry> endOfFrame;
    std::vector<Entry> eofBatch;
    std::vector<Entry> ready;       // awaiters of sequences that have ended
    std::size_t live = 0;
};

constinit Unending<Scheduler> g_Scheduler;
Scheduler& S() { return g_Scheduler.value; }

// A slot's frame is cleared only when its sequence ends, which also moves the slot to the
// next generation, so a matching generation means a live frame. An id whose low half is 0
// becomes an index past any table.
detail::CoPromise* Find(Scheduler& s, std::uint64_t id) {
    const std::uint32_t index = static_cast<std::uint32_t>(id & 0xffffffffu) - 1u;
    if (index >= s.slots.size()) return nullptr;
    Slot& slot = s.slots[index];
    if (slot.generation != static_cast<std::uint32_t>(id >> 32)) return nullptr;
    // The promise lives in the coroutine frame, not in the table, so this pointer survives growth
    // of slots and holds until the sequence ends.
    return &slot.frame.promise();
}

detail::CoPromise* Find(std::uint64_t id) { return Find(S(), id); }

// The entry still names the same suspension of a live, suspended sequence.
detail::CoPromise* Valid(Scheduler& s, const Entry& e) {
    detail::CoPromise* p = Find(s, e.id);
    if (p == nullptr || p->serial != e.serial || p->running) return nullptr;
    return p;
}

std::uint64_t Allocate(detail::CoFrame frame) {
    Scheduler& s = S();
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.push_back({});
    }
    // The generation is left as End set it, so ids from the slot's earlier use no longer match.
    // Slot 2 in generation 5 gives the id 0x0000000500000003.
    s.slots[index].frame = frame;
    ++s.live;
    return (static_cast<std::uint64_t>(s.slots[index].generation) << 32) | (index + 1u);
}

void End(std::uint64_t id);

void Resume(detail::CoPromise& p) {
    detail::CoFrame frame = detail::CoFrame::from_promise(p);
    const std::uint64_t id = p.id;
    p.wait = detail::WaitKind::None;
    // While this is set, Stop and End's child handling only mark the sequence, since a frame that
    // is executing must not be destroyed. That keeps p valid after resume() returns, and the mark
    // is acted on below.
    p.running = true;
    frame.resume();
    p.running = false;
    if (frame.done() || p.stopRequested) End(id);
}

void End(std::uint64_t id) {
    detail::CoPromise* p = Find(id);
    if (p == nullptr) return;
    Scheduler& s = S();
    if (p->owner != nullptr) {
        // Swap-and-pop, keeping the moved sequence's index right.
        auto& owned = detail::CoAccess::Owned(p->owner);
        const std::size_t i = p->ownerIndex;
        if (i < owned.size() && owned[i] == id) {
            // Ending A in [A, B, C] leaves [C, B], and C's ownerIndex becomes 0. When the last
            // entry is the one removed, nothing has moved.
            owned[i] = owned.back();
            owned.pop_back();
            if (i < owned.size()) {
                if (detail::CoPromise* moved = Find(owned[i])) moved->ownerIndex = i;
            }
        }
    }
    // Read now because the promise goes with the frame. Only a child started by the await itself
    // is stopped along with its parent; a sequence awaited by handle carries on.
    const std::uint64_t child = (p->wait == detail::WaitKind::Sequence && p->awaitingChild) ? p->awaiting : 0;
    for (const auto& w : p->waiters) s.ready.push_back({w.first, w.second});
    std::exception_ptr error = p->error;
    detail::CoFrame frame = detail::CoFrame::from_promise(*p);
    Slot& slot = s.slots[(id & 0xffffffffu) - 1];
    // The slot is given up before the frame is destroyed: destructors of the sequence's locals may
    // call back into the scheduler, and by then this id is already stale and the table consistent.
    slot.frame = {};
    ++slot.generation;
    s.freeSlots.push_back(static_cast<std::uint32_t>((id & 0xffffffffu) - 1));
    --s.live;
    frame.destroy();
    if (error) {
        // Rethrown only to get at the message. The exception goes no further, and awaiters resume
        // as after a normal end.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("sequence ended by an exception: ") + ex.what());
        } catch (...) {
            Log::Error("sequence ended by an exception");
        }
    }
    if (child != 0) {
        if (detail::CoPromise* c = Find(child)) {
            if (c->running) {
                // The child is running when it is the one that stopped its parent; it then ends at
                // its next wait.
                c->stopRequested = true;
            } else {
                End(child);
            }
        }
    }
}

void DrainReady() {
    Scheduler& s = S();
    // The size is read again on each round because a resumed awaiter may end and add its own
    // awaiters, so a whole chain unwinds in one call. The entry is copied since that growth may
    // move the array.
    for (std::size_t i = 0; i < s.ready.size(); ++i) {
        const Entry e = s.ready[i];
        detail::CoPromise* p = Valid(s, e);
        if (p != nullptr && p->wait == detail::WaitKind::Sequence) Resume(*p);
    }
    s.ready.clear();
}

void Register(detail::CoPromise& p, detail::WaitKind kind) {
    ++p.serial;
    p.wait = kind;
    p.suspendFrame = Time::frameCount();
    Scheduler& s = S();
    if (kind == detail::WaitKind::EndOfFrame) {
        s.endOfFrame.push_back({p.id, p.serial});
    } else {
        s.waiting.push_back({p.id, p.serial});
    }
}

// Starts a released frame on owner; returns its id, or 0 when it was not started.
std::uint64_t StartFrame(Component* owner, detail::CoFrame frame) {
    // The frame belongs to this function from here on, so a refused owner means it must be
    // destroyed here.
    if (!frame) return 0;
    if (owner == nullptr || owner->gameObject() == nullptr || !owner->gameObject()->activeInHierarchy() ||
        detail::CoAccess::Destroyed(owner)) {
        Log::Warning("StartCoroutine: the sequence was not started because \"" +
                     (owner && owner->gameObject() ? owner->name() : std::string("?")) + "\" is not active");
        frame.destroy();
        return 0;
    }
    const std::uint64_t id = Allocate(frame);
    detail::CoPromise& p = frame.promise();
    // Everything End needs is filled in before Resume, as the body may run to its end inside that
    // call. The id is returned even then, and its handle simply reports that it is not running.
    p.id = id;
    p.owner = owner;
    p.ownerIndex = detail::CoAccess::Owned(owner).size();
    detail::CoAccess::Owned(owner).push_back(id);
    Resume(p);
    return id;
}

}  // namespace

// ---- awaitables ----

namespace detail {

void SuspendNextFrame(CoPromise& p) { Register(p, WaitKind::NextFrame); }

void SuspendSeconds(CoPromise& p, float seconds, bool realtime) {
    const std::int64_t delay = Time::ToMicros(seconds);
    if (delay <= 0) {
        Register(p, WaitKind::NextFrame);
        return;
    }
    // At a clock of 2,000,000 a wait of half a second wakes at 2,500,000, in the first sequence
    // phase that reads at least that.
    p.wakeMicros = (realtime ? Time::realtimeMicros() : Time::timeMicros()) + delay;
    Register(p, realtime ? WaitKind::SecondsRealtime : WaitKind::Seconds);
}

void SuspendEndOfFrame(CoPromise& p) { Register(p, WaitKind::EndOfFrame); }

void SuspendUntil(CoPromise& p, std::function<bool()> pred, bool untilValue) {
    // Calling an empty std::function would throw, so this becomes a plain wait for the next frame.
    if (!pred) {
        Register(p, WaitKind::NextFrame);
        return;
    }
    p.until = std::move(pred);
    p.untilValue = untilValue;
    Register(p, WaitKind::Until);
}

void SuspendOnSequence(CoPromise& p, std::uint64_t other) {
    // A sequence waiting for itself would never wake. That case, an ended sequence and the id 0 of
    // a child that was not started all become a wait for the next frame.
    CoPromise* target = other == p.id ? nullptr : Find(other);
    if (target == nullptr) {
        Register(p, WaitKind::NextFrame);
        return;
    }
    // Register is not used because no phase polls this wait; the entry left with the target is
    // what wakes it.
    ++p.serial;
    p.wait = WaitKind::Sequence;
    p.awaiting = other;
    p.awaitingChild = false;
    target->waiters.push_back({p.id, p.serial});
}

void SuspendOnChild(CoPromise& p, CoFrame child) {
    // The child runs to its first wait in here while the parent still counts as running, so a
    // child that stops its parent only marks it and p stays valid.
    const std::uint64_t id = StartFrame(p.owner, child);
    SuspendOnSequence(p, id);
    // If the child has already ended, the wait is for the next frame and there is no child to
    // stop.
    if (p.wait == WaitKind::Sequence) p.awaitingChild = true;
}

void SequenceAwaiter::await_suspend(CoFrame h) const { SuspendOnSequence(h.promise(), other); }
void ChildAwaiter::await_suspend(CoFrame h) { SuspendOnChild(h.promise(), std::exchange(child, {})); }

}  // namespace detail

void NextFrame::await_suspend(detail::CoFrame h) const { detail::SuspendNextFrame(h.promise()); }
void WaitForSeconds::await_suspend(detail::CoFrame h) const { detail::SuspendSeconds(h.promise(), seconds, false); }
void WaitForSecondsRealtime::await_suspend(detail::CoFrame h) const {
    detail::SuspendSeconds(h.promise(), seconds, true);
}
void WaitForEndOfFrame::await_suspend(detail::CoFrame h) const { detail::SuspendEndOfFrame(h.promise()); }
void WaitUntil::await_suspend(detail::CoFrame h) { detail::SuspendUntil(h.promise(), pred, true); }
void WaitWhile::await_suspend(detail::CoFrame h) { detail::SuspendUntil(h.promise(), pred, false); }

bool CoHandle::IsRunning() const { return Find(m_Id) != nullptr; }

// ---- scheduler ----

CoHandle CoScheduler::Start(Component* owner, Co co) {
    if (!co.valid()) return CoHandle{};
    return CoHandle{StartFrame(owner, co.Release())};
}

void CoScheduler::Stop(const CoHandle& h) {
    detail::CoPromise* p = Find(h.id());
    if (p == nullptr) return;
    if (p->running) {
        p->stopRequested = true;
        return;
    }
    End(h.id());
}

void CoScheduler::StopAll(Component* owner) {
    if (owner == nullptr || detail::CoAccess::Owned(owner).empty()) return;
    // A copy, because each End reorders the owner's list. Ids that end along the way are stale by
    // their turn and are ignored.
    const std::vector<std::uint64_t> ids = detail::CoAccess::Owned(owner);
    for (std::uint64_t id : ids) Stop(CoHandle{id});
}

bool CoScheduler::IsRunning(std::uint64_t id) { return Find(id) != nullptr; }

std::size_t CoScheduler::Count() { return S().live; }

void CoScheduler::RunDue() {
    Scheduler& s = S();
    // Awaiters of sequences that ended since the last drain, for instance by a Stop between
    // phases, go first.
    if (!s.ready.empty()) DrainReady();
    s.batch.clear();
    // Waits registered during this pass land in the emptied list and are not looked at until the
    // next call.
    s.batch.swap(s.waiting);
    const int frame = Time::frameCount();
    for (std::size_t i = 0; i < s.batch.size(); ++i) {
        const Entry e = s.batch[i];
        detail::CoPromise* p = Valid(s, e);
        if (p == nullptr) continue;
        // A wait reached in frame 10 is not due before frame 11, even if its time has already
        // come.
        bool due = p->suspendFrame < frame;
        if (due && p->wait != detail::WaitKind::NextFrame) {
            switch (p->wait) {
                case detail::WaitKind::Seconds: due = p->wakeMicros <= Time::timeMicros(); break;
                case detail::WaitKind::SecondsRealtime: due = p->wakeMicros <= Time::realtimeMicros(); break;
                case detail::WaitKind::Until: {
                    // Held here while it runs (the predicate may end this sequence, which
                    // frees what it waits on), and put back if the wait goes on.
                    const bool want = p->untilValue;
                    std::function<bool()> pred = std::move(p->until);
                    const bool value = pred() == want;
                    p = Valid(s, e);
                    if (p == nullptr) continue;
                    due = value;
                    if (!due) p->until = std::move(pred);
                    break;
                }
                case detail::WaitKind::NextFrame: break;
                default: due = false; break;
            }
        }
        if (due) {
            // The predicate was moved out above, and a moved-from std::function may still hold
            // something, so it is emptied before the body goes on.
            if (p->until) p->until = nullptr;
            Resume(*p);
            // Awaiters of a sequence that has just ended run before the next entry of the batch.
            if (!s.ready.empty()) DrainReady();
        } else {
            // The serial has not changed, so the same entry stays valid for the next pass.
            s.waiting.push_back(e);
        }
    }
    s.batch.clear();
}

void CoScheduler::RunEndOfFrame() {
    Scheduler& s = S();
    DrainReady();
    s.eofBatch.clear();
    // Swapped out so that a sequence looping on WaitForEndOfFrame resumes once per call instead of
    // spinning here.
    s.eofBatch.swap(s.endOfFrame);
    for (std::size_t i = 0; i < s.eofBatch.size(); ++i) {
        detail::CoPromise* p = Valid(s, s.eofBatch[i]);
        if (p == nullptr || p->wait != detail::WaitKind::EndOfFrame) continue;
        Resume(*p);
        DrainReady();
    }
    s.eofBatch.clear();
}

void CoScheduler::Clear() {
    Scheduler& s = S();
    // Destructors run by Stop may start new sequences, hence the repeated passes; the limit keeps
    // the loop finite if some are still alive after each one.
    for (int pass = 0; pass < 8 && s.live > 0; ++pass) {
        for (std::size_t i = 0; i < s.slots.size(); ++i) {
            if (!s.slots[i].frame) continue;
            const std::uint64_t id = (static_cast<std::uint64_t>(s.slots[i].generation) << 32) | (i + 1u);
            Stop(CoHandle{id});
        }
    }
    s.waiting.clear();
    s.endOfFrame.clear();
    s.ready.clear();
}

}  // namespace engine
