// The fixture of the refill tests: boards from pictures with the stage's drop lists, one
// refill pass as the matching step runs it each frame, a bounded settle loop, and the board
// read back as a picture.
//
// Picture letters read back: R Y G B P O a plain piece of that colour, '.' a cell that may
// hold a piece and has none, '#' a hole, 'X' any other cell that holds no piece (a block,
// a creator), and for other kinds: 's' spiral, 'd' donut, 't' time bomb, 'k' key,
// 'm' mystery, 'c' chameleon, 'f' food, '*' anything else.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoardFixture.h"
#include "support/DropLists.h"

namespace matchtest {

class RefillTest : public BoardTest {
protected:
    void BuildLines(const Stage& stage) {
        scene->BuildBoard(stage);
        SetDropLists(*scene->match);
    }
    void BuildLines(const std::vector<std::string>& rows, const Legend& legend = {}) {
        BuildLines(MakeStage(rows, legend));
    }

    // One refill pass over the drop-list starts.
    void Refill() {
        for (Board* start : scene->match->m_ListDropStart) start->GravityDropItemRow(nullptr);
    }
    bool AnyFalling() const {
        for (const Board* cell : scene->match->m_ListBoard) {
            if (cell->m_DropAnim) return true;
        }
        return false;
    }
    // Refill passes and frames until two passes in a row leave nothing falling; false when
    // the board has not settled after maxSeconds of simulated time.
    bool Settle(float maxSeconds = 20.0f) {
        int quiet = 0;
        const int frames = static_cast<int>(maxSeconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame) {
            Refill();
            quiet = AnyFalling() ? 0 : quiet + 1;
            if (quiet >= 2) return true;
            backend->Step();
        }
        return false;
    }

    static char Letter(const Board* cell) {
        const Item* piece = cell->IsItemExist() ? cell->m_Item.get() : nullptr;
        if (piece == nullptr) {
            if (cell->IsHole()) return '#';
            return cell->IsPanelItemExist() ? '.' : 'X';
        }
        switch (piece->m_ItemType) {
            case ItemType::Normal: return "?RYGBPO?"[static_cast<int>(piece->m_Color)];
            case ItemType::Spiral: return 's';
            case ItemType::Donut: return 'd';
            case ItemType::TimeBomb: return 't';
            case ItemType::Key: return 'k';
            case ItemType::Mystery: return 'm';
            case ItemType::Chameleon: return 'c';
            default:
                if (static_cast<int>(piece->m_ItemType) >= static_cast<int>(ItemType::Misson_Food1)) return 'f';
                return '*';
        }
    }
    // Column x from top to bottom.
    std::string Column(int x) const {
        std::string s;
        for (int y = 0; y < 9; ++y) s += Letter(Cell(x, y));
        return s;
    }
    std::string Row(int y) const {
        std::string s;
        for (int x = 0; x < 9; ++x) s += Letter(Cell(x, y));
        return s;
    }
    // Every piece stands exactly on its cell and knows it.
    void ExpectPiecesInPlace() const {
        for (const Board* cell : scene->match->m_ListBoard) {
            const Item* piece = cell->m_Item.get();
            EXPECT_FALSE(cell->m_DropAnim) << cell->X << "," << cell->Y;
            if (piece == nullptr) continue;
            EXPECT_EQ(piece->m_Board.get(), cell) << cell->X << "," << cell->Y;
            const engine::Vector3 d = piece->transform()->position() - cell->GetBoardPos();
            EXPECT_LT(d.magnitude(), 1e-4f) << cell->X << "," << cell->Y;
        }
    }
};

// Spawn rows for a picture: every column and row on except those listed.
inline void SpawnColumnsOff(Stage& stage, std::initializer_list<int> columns) {
    for (int x : columns) stage.defaultSpawnLine[static_cast<std::size_t>(x)] = false;
}

}  // namespace matchtest
