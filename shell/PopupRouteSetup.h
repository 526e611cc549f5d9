// The routes of the popups' close animations that belong to the game layer
// (PopupRoutes, shell/stage/PopupClose.h), plugged in by GameLibrary: the way to the world
// map or on to the next stage after a full popup slides down, the replay of a stage, and
// the stage behind a gate paid for with gold once the gate popup has slid up.
//
// After a clear left by the result's next button, the newest stage (not the last, with no
// closed gate before the next one) goes on to the next stage at once through the stage
// list (StageItemManager::DirNextStage) without showing the map; every other way out of a
// stage ends the match and shows the world map, whose entry applies the clear. The very
// first play always goes on to stage 2. `NextStage`, when set, replaces the stage list's
// step (tests).
#pragma once
#include <functional>

class PopupRouteSetup {
public:
    static inline std::function<void()> NextStage;
    static void Install();
};
