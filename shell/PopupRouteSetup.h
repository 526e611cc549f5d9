// The routes of the popups' close animations that belong to the game layer
// (PopupRoutes, shell/stage/PopupClose.h), plugged in by GameLibrary: the way to the world
// map or on to the next stage after a full popup slides down, and the replay of a stage.
//
// On to the next stage, the stage list's step (StageItemManager::DirNextStage, the world
// map's) is `NextStage`; until the map sets it, the next stage simply starts.
#pragma once
#include <functional>

class PopupRouteSetup {
public:
    static inline std::function<void()> NextStage;
    static void Install();
};
