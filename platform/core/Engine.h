// The frame driver. One call of Engine::RunFrame is one frame, in this fixed order
// (FramePhase, implemented once in Engine.cpp):
//
//   Step          the clock advances (fixed step in the headless backend)
//   Input         queued input events: touch, back key, pause/resume (InputEvents.h)
//   Start         Start of components that have not started
//   Update        Update of every enabled component on an active object, registration order
//   Sequences     timed sequences due: next-frame, time and predicate waits (Co.h)
//   DelayedCalls  Invoke calls due (Component::Invoke)
//   Tweens        hook: platform/tween
//   Animators     animators and sprite-frame animators, with their events (Animators.h)
//   LateUpdate    LateUpdate of the same components
//   Render        hook: platform/render (the headless backend records what was drawn)
//   EndOfFrame    sequences waiting for the end of the frame
//   Destroy       deferred destroys
//   SceneLoad     pending scene load (SceneManager.h)
//
// Systems outside core plug into a phase with hooks, so core does not depend on them:
//   engine::Engine::SetPhaseHook(engine::FramePhase::Tweens, [] { TweenSystem::Tick(); });
// A phase runs its built-in work first, then its hooks: the SetPhaseHook slot, then the
// AddPhaseHook ones in the order added. Hooks stay registered across Init/Shutdown.
#pragma once
#include <cstdint>
#include <functional>

namespace engine {

enum class FramePhase : int {
    Step,
    Input,
    Start,
    Update,
    Sequences,
    DelayedCalls,
    Tweens,
    Animators,
    LateUpdate,
    Render,
    EndOfFrame,
    Destroy,
    SceneLoad,
    Count
};

const char* FramePhaseName(FramePhase phase);

class Engine {
public:
    // Starts a fresh run: clock at zero, frame count 0, no pause, every recorder empty
    // (Recorder.h). Calls Shutdown first when a run is in progress.
    static void Init();
    // Ends the run: every object destroyed (OnDisable/OnDestroy), every sequence and delayed
    // call ended, input state and scenes forgotten, static resets run, clock reset, recorders
    // emptied.
    static void Shutdown();
    static bool initialized();

    // Runs one frame whose real duration was realDeltaMicros.
    static void RunFrame(std::int64_t realDeltaMicros);
    static bool inFrame();
    // The phase being run (Step outside a frame).
    static FramePhase currentPhase();

    using Hook = std::function<void()>;
    // The phase's main slot (one per phase; an empty function clears it).
    static void SetPhaseHook(FramePhase phase, Hook fn);
    // Extra hooks; returns an id for RemovePhaseHook.
    static int AddPhaseHook(FramePhase phase, Hook fn);
    static void RemovePhaseHook(int id);

    // The application asks to quit (the window backend ends its loop).
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
