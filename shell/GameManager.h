// The root object of the game scene. It owns the one player save of the run and the world
// record read at start-up; every screen reaches them through the static Instance.
//
// Instance is defined in this header, so the storage layer below can reach the save's
// owner (the world record's stage count) without linking the shell.
#pragma once
#include "platform/core/Ref.h"
#include "storage/GameData.h"
#include "storage/WorldData.h"

namespace engine {
class Camera;
}

class GameManager {
public:
    // Set in Awake, cleared in OnDestroy. Tests set it to a manager of their own.
    static inline GameManager* Instance = nullptr;

    GameData m_GameData;    // filled by the start-up load, replaced whole by a cloud or server restore
    WorldData m_WorldData;  // its entry count is the number of stages
    // The camera of the screens and the camera of the board (set by the scene builder).
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> MatchCamera;

    void Awake();
    void OnDestroy();
};
