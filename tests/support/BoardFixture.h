// The GoogleTest fixture of the board tests: a fresh engine (headless backend), every
// kind-wide static reset, a seeded random source, an empty in-memory preference store, the
// game's scene with its 81 cells taken (one frame run) and an analytics spy in place of the
// analytics front. The board tests do not build draw lists (nothing of theirs looks at them). Build boards with Build(picture, legend)
// or scene->BuildBoard(stage).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/store/PlayerPrefs.h"
#include "support/AnalyticsSpy.h"
#include "support/MatchScene.h"
#include "support/Recorded.h"

namespace matchtest {

// Cells as (column, row) pairs, for comparing lists of cells.
inline std::vector<std::pair<int, int>> Coords(const std::vector<Board*>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const Board* b : cells) out.emplace_back(b->X, b->Y);
    return out;
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticResets::RunAll();
        prefs = std::make_unique<engine::ScopedPrefStore>();
        // The board tests look at cells and records, never at the draw list.
        backend = std::make_unique<engine::HeadlessBackend>(engine::HeadlessOptions{.recordDrawing = false});
        engine::Random::InitState(20240601);
        scene = std::make_unique<MatchScene>();
        analytics.Plug();
        backend->Step();
        ASSERT_EQ(scene->match->m_ListBoard.size(), 81u);
        ASSERT_TRUE(scene->templatesComplete);
    }
    void TearDown() override {
        scene.reset();
        backend.reset();
        prefs.reset();
    }

    void Build(const std::vector<std::string>& rows, const Legend& legend = {}) {
        scene->BuildBoard(MakeStage(rows, legend));
    }
    Board* Cell(int x, int y) const { return scene->Cell(x, y); }
    Item* PieceAt(int x, int y) const { return scene->PieceAt(x, y); }

    std::unique_ptr<engine::ScopedPrefStore> prefs;
    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<MatchScene> scene;
    AnalyticsSpy analytics;
};

}  // namespace matchtest
