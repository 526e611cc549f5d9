#include "platform/core/Engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Animators.h"
#include "platform/core/Co.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Recorder.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/core/Unending.h"

namespace engine {

namespace {

// Hooks are held on the heap and called in place. One that is replaced or removed while a
// hook runs (possibly itself) is kept until the outermost call returns, so the running
// one is never destroyed under its own feet.
using HookPtr = std::unique_ptr<Engine::Hook>;

struct ExtraHook {
    int id;
    HookPtr fn;
};

constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::Count);

struct EngineState {
    std::array<HookPtr, kPhases> slots;
    // The added hooks of each phase, in the order they were added (so by rising id).
    std::array<std::vector<ExtraHook>, kPhases> extra;
    // Hooks replaced or removed while one was being called, and how deep the calls are.
    std::vector<HookPtr> retired;
    int calling = 0;
    int nextHookId = 1;
    std::uint64_t hookChanges = 0;  // hooks added or removed
    FramePhase phase = FramePhase::Step;
    bool inFrame = false;
    bool initialized = false;
    bool quit = false;
};

// Hooks are registered from static initialisers of other libraries.
constinit Unending<EngineState> g_Engine;
EngineState& E() { return g_Engine.value; }

void Call(EngineState& e, Engine::Hook& fn) {
    ++e.calling;
    fn();
    if (--e.calling == 0 && !e.retired.empty()) e.retired.clear();
}

// Drops a hook now, or when the hook being called returns.
void Retire(EngineState& e, HookPtr fn) {
    if (fn && e.calling > 0) e.retired.push_back(std::move(fn));
}

// Calls the added hooks of a phase that were there when it began and are still there when
// their turn comes: those added meanwhile (a higher id than the last one at the start) wait
// for the next frame, those removed meanwhile are not called. The list stays in rising id
// order while hooks change it, so after a change the next one to call is the first with a
// higher id than the one called last.
void RunExtraHooksAfter(EngineState& e, std::vector<ExtraHook>& list, int called, int lastAtStart) {
    std::size_t i = list.size();
    for (;;) {
        i = std::min(i, list.size());
        while (i > 0 && list[i - 1].id > called) --i;
        while (i < list.size() && list[i].id <= called) ++i;
        if (i == list.size() || list[i].id > lastAtStart) return;
        called = list[i].id;
        Call(e, *list[i].fn);
        ++i;
    }
}

void RunExtraHooks(EngineState& e, std::vector<ExtraHook>& list) {
    const std::uint64_t changes = e.hookChanges;
    const std::size_t n = list.size();
    const int lastAtStart = list[n - 1].id;
    for (std::size_t i = 0; i < n; ++i) {
        const int id = list[i].id;
        Call(e, *list[i].fn);
        if (e.hookChanges != changes) return RunExtraHooksAfter(e, list, id, lastAtStart);
    }
}

template <class F>
void Phase(EngineState& e, FramePhase phase, F&& builtIn) {
    e.phase = phase;
    builtIn();
    const std::size_t p = static_cast<std::size_t>(phase);
    if (Engine::Hook* slot = e.slots[p].get()) Call(e, *slot);
    if (!e.extra[p].empty()) RunExtraHooks(e, e.extra[p]);
}

}  // namespace

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Step: return "Step";
        case FramePhase::Input: return "Input";
        case FramePhase::Start: return "Start";
        case FramePhase::Update: return "Update";
        case FramePhase::Sequences: return "Sequences";
        case FramePhase::DelayedCalls: return "DelayedCalls";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Animators: return "Animators";
        case FramePhase::LateUpdate: return "LateUpdate";
        case FramePhase::Render: return "Render";
        case FramePhase::EndOfFrame: return "EndOfFrame";
        case FramePhase::Destroy: return "Destroy";
        case FramePhase::SceneLoad: return "SceneLoad";
        case FramePhase::Count: break;
    }
    return "?";
}

// The frame, in its one fixed order.
void Engine::RunFrame(std::int64_t realDeltaMicros) {
    EngineState& e = E();
    if (e.inFrame) {
        Log::Error("Engine::RunFrame called inside a frame; ignored");
        return;
    }
    e.initialized = true;
    e.inFrame = true;
    Phase(e, FramePhase::Step, [&] { Time::Advance(realDeltaMicros); });
    Phase(e, FramePhase::Input, [] { InputEvents::Dispatch(); });
    Phase(e, FramePhase::Start, [] { World::RunStarts(); });
    Phase(e, FramePhase::Update, [] { World::RunUpdates(); });
    Phase(e, FramePhase::Sequences, [] { CoScheduler::RunDue(); });
    Phase(e, FramePhase::DelayedCalls, [] { DelayedCalls::RunDue(); });
    Phase(e, FramePhase::Tweens, [] {});
    Phase(e, FramePhase::Animators, [] { Animators::Run(); });
    Phase(e, FramePhase::LateUpdate, [] { World::RunLateUpdates(); });
    Phase(e, FramePhase::Render, [] {});
    Phase(e, FramePhase::EndOfFrame, [] { CoScheduler::RunEndOfFrame(); });
    Phase(e, FramePhase::Destroy, [] { World::RunPendingDestroys(); });
    Phase(e, FramePhase::SceneLoad, [] { SceneManager::RunPendingLoad(); });
    e.phase = FramePhase::Step;
    e.inFrame = false;
}

void Engine::Init() {
    if (E().initialized) Shutdown();
    Recorders::ClearAll();
    Time::Reset();
    E().initialized = true;
    E().quit = false;
}

void Engine::Shutdown() {
    EngineState& e = E();
    if (e.inFrame) {
        Log::Error("Engine::Shutdown called inside a frame; ignored");
        return;
    }
    World::DestroyAll(false);
    CoScheduler::Clear();
    DelayedCalls::Clear();
    InputEvents::Reset();
    SceneManager::Reset();
    StaticResets::RunAll();
    // Resets may have created objects (a manager re-created on demand): those go too.
    World::DestroyAll(false);
    CoScheduler::Clear();
    DelayedCalls::Clear();
    Time::Reset();
    Time::SetTimeScale(1.0f);
    Recorders::ClearAll();
    e.initialized = false;
    e.quit = false;
}

bool Engine::initialized() { return E().initialized; }
bool Engine::inFrame() { return E().inFrame; }
FramePhase Engine::currentPhase() { return E().phase; }

void Engine::SetPhaseHook(FramePhase phase, Hook fn) {
    if (phase == FramePhase::Count) return;
    EngineState& e = E();
    HookPtr& slot = e.slots[static_cast<std::size_t>(phase)];
    Retire(e, std::move(slot));
    slot = fn ? std::make_unique<Hook>(std::move(fn)) : nullptr;
}

int Engine::AddPhaseHook(FramePhase phase, Hook fn) {
    EngineState& e = E();
    const int id = e.nextHookId++;
    if (phase != FramePhase::Count && fn) {
        e.extra[static_cast<std::size_t>(phase)].push_back({id, std::make_unique<Hook>(std::move(fn))});
        ++e.hookChanges;
    }
    return id;
}

void Engine::RemovePhaseHook(int id) {
    EngineState& e = E();
    for (auto& x : e.extra) {
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (it->id == id) {
                Retire(e, std::move(it->fn));
                x.erase(it);
                ++e.hookChanges;
                return;
            }
        }
    }
}

void Engine::Quit() { E().quit = true; }
bool Engine::quitRequested() { return E().quit; }

}  // namespace engine
