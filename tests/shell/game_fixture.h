// Helpers of the game-scene tests: a fresh engine state around a GameScene (every static
// reset, an in-memory player save, a seeded random source), what stands on the board, and a
// drag of the mouse from one cell to another at their places on the screen.
#pragma once
#include <memory>
#include <vector>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameManager.h"
#include "shell/GameScene.h"
#include "shell/StageRunner.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace gametest {

constexpr std::uint64_t kSeed = 20240611;

// What one cell holds: a piece's kind and colour (None, None when empty).
struct CellPiece {
    ItemType kind = ItemType::None;
    ColorType color = ColorType::None;
    bool operator==(const CellPiece&) const = default;
};

inline std::vector<CellPiece> BoardPieces(const GameScene& scene) {
    std::vector<CellPiece> cells;
    for (const Board* cell : scene.match->m_ListBoard) {
        const Item* item = cell->IsItemExist() ? cell->m_Item.get() : nullptr;
        cells.push_back(item != nullptr ? CellPiece{item->m_ItemType, item->m_Color} : CellPiece{});
    }
    return cells;
}

// The screen pixel (origin bottom-left) of a cell's centre.
inline engine::Vector2 CellOnScreen(const GameScene& scene, int x, int y) {
    const engine::Vector3 s = scene.matchCamera->WorldToScreenPoint(scene.match->GetBoard(x, y)->GetBoardPos());
    return {s.x, s.y};
}

// Presses on cell (x1, y1), drags onto (x2, y2) and lets go, one frame each; step(n) runs n
// frames of the backend, post(type, screen point) delivers a pointer event (by default to
// the engine's input queue, through the pointer hit test as the mouse does).
template <class StepFn, class PostFn>
void Drag(const GameScene& scene, StepFn step, PostFn post, int x1, int y1, int x2, int y2) {
    using engine::InputEventType;
    post(InputEventType::PointerDown, CellOnScreen(scene, x1, y1));
    step(1);
    post(InputEventType::PointerMove, CellOnScreen(scene, x2, y2));
    step(1);
    post(InputEventType::PointerUp, CellOnScreen(scene, x2, y2));
    step(1);
}

template <class StepFn>
void Drag(const GameScene& scene, StepFn step, int x1, int y1, int x2, int y2) {
    Drag(scene, step, [](engine::InputEventType type, engine::Vector2 at) { engine::InputEvents::PostPointer(type, at); },
         x1, y1, x2, y2);
}

// Runs frames until a move has been taken up (the step leaves Wait) and the board is back
// at rest with every goal picture landed; false when that takes too long.
template <class Backend>
bool Settle(Backend& backend, const GameScene& scene) {
    const MatchManager& match = *scene.match;
    backend.RunUntil([&] { return match.m_StepType != StepType::Wait; }, 2.0f);
    if (!backend.RunUntil([&] { return match.m_StepType == StepType::Wait; }, 20.0f)) return false;
    return backend.RunUntil(
        [&] {
            for (int n : scene.hud->MissionCount) {
                if (n != 0) return false;
            }
            return true;
        },
        5.0f);
}

// Closes the goal popup of the stage starting once it shows, as the player does; the play
// begins when the popup has gone (step(n) runs n frames).
template <class StepFn>
void CloseGoalPopup(const GameScene& scene, StepFn step) {
    for (int i = 0; i < 300 && !(scene.missionPop && scene.missionPop->shown()); ++i) step(1);
    if (scene.missionPop) scene.missionPop->Click_MissionPop();
    for (int i = 0; i < 120 && !scene.runner->IsPlaying(); ++i) step(1);
}

// Starts the stage and closes its goal popup (CloseGoalPopup).
template <class StepFn>
void StartAndPlay(const GameScene& scene, StepFn step, int stage) {
    scene.runner->GameStart(stage);
    CloseGoalPopup(scene, step);
}

// A fresh engine state for one play; make the backend after it and the scene after that.
struct FreshRun {
    FreshRun() {
        engine::StaticResets::RunAll();
        prefs = std::make_unique<engine::ScopedPrefStore>();
    }
    std::unique_ptr<engine::ScopedPrefStore> prefs;
};

}  // namespace gametest
