// Timed sequences: C++20 coroutines of type Co, started on a component.
//
//   engine::Co Board::Co_Brust(int count) {
//       co_await engine::WaitForSeconds(0.2f);     // scaled time
//       co_await engine::NextFrame();              // or: co_await nullptr;
//       co_await engine::WaitUntil([this] { return m_Ready; });
//       co_await StartCoroutine(Co_Other());       // waits until that sequence has ended
//       co_await Co_Other();                       // the same, started on this component
//   }
//   engine::CoHandle h = StartCoroutine(Co_Brust(3));
//
// Rules:
// - A sequence runs synchronously up to its first wait inside StartCoroutine.
// - It belongs to the component that started it and ends when that component's object is
//   deactivated (activeInHierarchy becomes false) or destroyed, by StopCoroutine(handle) or
//   StopAllCoroutines(). Ending it destroys the coroutine frame (locals are destroyed). A
//   sequence that stops itself (or deactivates its owner) runs on to its next wait, then ends.
//   Disabling only the component (SetEnabled(false)) does not stop its sequences.
// - A wait of zero or less seconds, NextFrame and WaitUntil resume on a later frame, never in
//   the frame step in which they were reached. Time waits resume in the sequence phase of
//   the first frame whose clock (integer microseconds) has reached the wake time.
// - Awaiting another sequence resumes once that one has ended (finished or stopped): in the
//   same phase when it ended in the sequence or end-of-frame phase, else in the next of
//   those phases; awaiting one that has already ended resumes on the next frame, so a
//   finished inner sequence cannot spin. `co_await Co_X()` starts Co_X as a child
//   on the same owner: stopping the parent stops the child. A handle from StartCoroutine
//   names an independent sequence that outlives a stopped awaiter.
// - Write sequences as named member functions, take parameters by value, never write a
//   capturing coroutine lambda, and hold other objects through Ref<T>: the frame outlives
//   the call that created it.
// - A WaitUntil/WaitWhile predicate captures only `this` or plain values: g++ 12 destroys
//   the temporaries of a co_await expression a second time when the sequence ends while it
//   waits there, so a captured handle with a destructor (a Tween, a Ref) is released twice.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Co;

namespace detail {
struct CoPromise;
using CoFrame = std::coroutine_handle<CoPromise>;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,          // scaled clock
    SecondsRealtime,  // unscaled clock
    EndOfFrame,
    Until,            // predicate == untilValue
    Sequence,         // another sequence has ended
};

// Base of the engine's awaitables; only they (and Co, CoHandle, nullptr) can be awaited
// inside a Co.
struct WaitBase {
    static constexpr bool await_ready() noexcept { return false; }
    static constexpr void await_resume() noexcept {}
};

// Registers the suspended frame with the scheduler (defined in Co.cpp).
void SuspendNextFrame(CoPromise& p);
void SuspendSeconds(CoPromise& p, float seconds, bool realtime);
void SuspendEndOfFrame(CoPromise& p);
void SuspendUntil(CoPromise& p, std::function<bool()> pred, bool untilValue);
void SuspendOnSequence(CoPromise& p, std::uint64_t other);
// Starts `child` on p's owner and suspends p until it ends.
void SuspendOnChild(CoPromise& p, CoFrame child);
}  // namespace detail

// Names a started sequence. Copyable; outliving the sequence is fine.
class CoHandle {
public:
    CoHandle() = default;
    // True while the sequence has not ended.
    bool IsRunning() const;
    // True when this handle names a sequence that was started (running or not).
    explicit operator bool() const { return m_Id != 0; }
    std::uint64_t id() const { return m_Id; }
    bool operator==(const CoHandle&) const = default;

private:
    friend struct detail::CoPromise;
    friend class CoScheduler;
    explicit CoHandle(std::uint64_t id) : m_Id(id) {}
    std::uint64_t m_Id = 0;
};

// Resumes in the next frame's sequence phase.
struct NextFrame : detail::WaitBase {
    void await_suspend(detail::CoFrame h) const;
};

// Resumes once the scaled clock has advanced `seconds` (<= 0: the next frame).
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(detail::CoFrame h) const;
    float seconds;
};

// Like WaitForSeconds on the unscaled clock (timeScale does not affect it).
struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(detail::CoFrame h) const;
    float seconds;
};

// Resumes after LateUpdate and rendering of the current frame (of the next frame when
// reached during the end-of-frame phase itself or outside a frame).
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(detail::CoFrame h) const;
};

// Checked once per frame in the sequence phase, from the next frame on.
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(detail::CoFrame h);
    std::function<bool()> pred;
};

struct WaitWhile : detail::WaitBase {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(detail::CoFrame h);
    std::function<bool()> pred;
};

namespace detail {

struct SequenceAwaiter : WaitBase {
    std::uint64_t other;
    void await_suspend(CoFrame h) const;
};

struct ChildAwaiter : WaitBase {
    CoFrame child;
    void await_suspend(CoFrame h);
};

template <class A>
concept EngineAwaitable = std::is_base_of_v<WaitBase, std::remove_cvref_t<A>>;

struct CoPromise {
    // Scheduler bookkeeping.
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::size_t ownerIndex = 0;       // position in the owner's list of sequences
    WaitKind wait = WaitKind::None;
    std::uint32_t serial = 0;         // bumped on every suspension; stale queue entries differ
    std::int64_t wakeMicros = 0;
    std::int64_t suspendFrame = 0;
    std::function<bool()> until;
    bool untilValue = true;
    std::uint64_t awaiting = 0;       // the sequence this one waits for
    bool awaitingChild = false;
    bool running = false;
    bool stopRequested = false;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> waiters;
    std::exception_ptr error;

    Co get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    NextFrame await_transform(std::nullptr_t) noexcept { return {}; }
    template <EngineAwaitable A>
    A&& await_transform(A&& a) noexcept {
        return std::forward<A>(a);
    }
    SequenceAwaiter await_transform(CoHandle h) noexcept { return SequenceAwaiter{{}, h.id()}; }
    ChildAwaiter await_transform(Co&& co) noexcept;
};

}  // namespace detail

// The coroutine type of a timed sequence. Nothing runs until it is started.
class [[nodiscard]] Co {
public:
    using promise_type = detail::CoPromise;

    Co() = default;
    Co(Co&& o) noexcept : m_Frame(std::exchange(o.m_Frame, {})) {}
    Co& operator=(Co&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Frame = std::exchange(o.m_Frame, {});
        }
        return *this;
    }
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    // A sequence never started is destroyed without running.
    ~Co() { Reset(); }

    bool valid() const { return static_cast<bool>(m_Frame); }

private:
    friend struct detail::CoPromise;
    friend class CoScheduler;
    explicit Co(detail::CoFrame f) : m_Frame(f) {}
    detail::CoFrame Release() { return std::exchange(m_Frame, {}); }
    void Reset() {
        if (m_Frame) m_Frame.destroy();
        m_Frame = {};
    }
    detail::CoFrame m_Frame;
};

inline Co detail::CoPromise::get_return_object() noexcept { return Co(CoFrame::from_promise(*this)); }
inline detail::ChildAwaiter detail::CoPromise::await_transform(Co&& co) noexcept {
    return ChildAwaiter{{}, co.Release()};
}

// The engine's scheduler of sequences (used by Component; game code calls the component's
// StartCoroutine/StopCoroutine).
class CoScheduler {
public:
    // Starts co on owner and runs it to its first wait. An owner that is not active in the
    // hierarchy gets no sequence (a warning is logged) and an empty handle.
    static CoHandle Start(Component* owner, Co co);
    static void Stop(const CoHandle& h);
    static void StopAll(Component* owner);
    static bool IsRunning(std::uint64_t id);
    // Number of sequences alive.
    static std::size_t Count();

    // Frame phases (called by the engine).
    static void RunDue();        // next-frame, time and predicate waits, then awaiters
    static void RunEndOfFrame();
    // Ends every sequence (engine shutdown).
    static void Clear();
};

}  // namespace engine
