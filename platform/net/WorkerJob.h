// One piece of blocking network work (a time query, an HTTPS post) run on a thread of its
// own, so that the frame never waits on the network. The main thread polls the job once a
// frame and takes the result on a later frame than the one that started it, never inside
// the call that asked for it.
//
//   WorkerJob<Reply> job;
//   job.Start([request](const std::atomic<bool>& cancelled) { return Post(request, cancelled); });
//   ...
//   if (auto reply = job.Take()) Handle(*reply);   // once a frame
//
// The work must not touch engine state (the log, settings, objects): it gets its inputs by
// value and hands back a plain result. Dropping or cancelling a job raises the flag the work
// watches and forgets the job; the thread ends on its own and its result is discarded.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/Time.h"

namespace engine::net {

template <class R>
class WorkerJob {
public:
    using Work = std::function<R(const std::atomic<bool>& cancelled)>;

    WorkerJob() = default;
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;
    WorkerJob(WorkerJob&&) noexcept = default;
    WorkerJob& operator=(WorkerJob&& other) noexcept {
        if (this != &other) {
            Cancel();
            m_State = std::move(other.m_State);
            m_StartFrame = other.m_StartFrame;
        }
        return *this;
    }
    ~WorkerJob() { Cancel(); }

    // Starts work on a new thread; a job still running is cancelled first.
    void Start(Work work) {
        Cancel();
        auto state = std::make_shared<State>();
        m_State = state;
        m_StartFrame = Time::frameCount();
        std::thread([state, work = std::move(work)]() mutable {
            R result = work(state->cancelled);
            std::lock_guard<std::mutex> lock(state->mutex);
            state->result = std::move(result);
        }).detach();
    }

    // Started and its result not yet taken.
    bool running() const { return m_State != nullptr; }

    // The result, once the work has finished and a frame after the starting one has begun;
    // the job is then idle again.
    std::optional<R> Take() {
        if (!m_State || Time::frameCount() <= m_StartFrame) return std::nullopt;
        std::optional<R> result;
        {
            std::lock_guard<std::mutex> lock(m_State->mutex);
            result = std::move(m_State->result);
        }
        if (result) m_State.reset();
        return result;
    }

    // Forgets the job; the work sees its flag raised and its result is dropped.
    void Cancel() {
        if (!m_State) return;
        m_State->cancelled = true;
        m_State.reset();
    }

private:
    struct State {
        std::atomic<bool> cancelled{false};
        std::mutex mutex;
        std::optional<R> result;
    };
    std::shared_ptr<State> m_State;
    int m_StartFrame = 0;
};

}  // namespace engine::net
