// The root object of the game scene: a component on the scene's kept root object "GameManager".
// It owns the one player save of the run, the world record read at start-up and the cameras
// (GameRoot, which the stage below reaches), and will hold the screen switch and the flags
// that one screen sets and another consumes. Every screen reaches it through Instance.
#pragma once
#include "platform/core/Singleton.h"
#include "shell/stage/GameRoot.h"

class GameManager : public GameRoot {
public:
    // Set in Awake, cleared in OnDestroy.
    static constexpr engine::InstanceRef<GameManager> Instance{};

protected:
    void Awake() override;
    void OnDestroy() override;
};
