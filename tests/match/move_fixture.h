// The fixture of the step-machine, swap and burst tests: a board from a picture readied for
// play the way a stage start leaves it (goals set, phase Playing), without the start's
// re-colouring of ready-made runs, so that scripted shapes stay as drawn. With `refill` the
// drop lists are set and the Matching step refills the board; without, burst cells stay
// empty and a test sees exactly what its shape did.
//
// Picture read back by Letter: R Y G B P O plain pieces, 'x' Line_X, 'y' Line_Y, 'c'
// Line_C, 'b' Bomb, 'w' Rainbow, 'f' Butterfly, 'm' mystery, '*' another kind, '.' a cell
// without a piece, '#' a hole or block.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchingStep.h"
#include "pieces/Item.h"
#include "platform/core/Time.h"
#include "support/BoardFixture.h"
#include "support/PlayMoves.h"

namespace matchtest {

class MoveTest : public BoardTest {
protected:
    static Stage PlayStage(const std::vector<std::string>& rows, const Legend& legend = {}, int moves = 50) {
        return EndlessStage(rows, legend, moves);
    }
    void Play(const Stage& stage, bool refill) { ReadyPlay(*scene, stage, refill); }
    void Play(const std::vector<std::string>& rows, bool refill, const Legend& legend = {}) {
        Play(PlayStage(rows, legend), refill);
    }

    // Starts a settling pass with the listed cells marked for checking, as a kept move does.
    void Check(const std::vector<std::pair<int, int>>& cells) {
        for (const auto& [x, y] : cells) Cell(x, y)->m_MatchingCheck = true;
        scene->match->SetStep(StepType::Matching);
    }

    // Something still moves, bursts, waits on a layer hit, or waits for a matching pass.
    bool Busy() const {
        if (!BoardQuiet(*scene->match)) return true;
        for (const Board* cell : scene->match->m_ListBoard) {
            if (cell->m_MatchingCheck) return true;
        }
        return false;
    }
    // Frames until the board rests in Wait (or the play has left Playing: a sparse board
    // reshuffles at Wait, and the reshuffle recolours only after a 0.5 s wait); false when
    // that has not happened after maxSeconds of simulated time.
    bool Settle(float maxSeconds = 20.0f) {
        MatchManager* match = scene->match;
        return backend->RunUntil(
            [&] {
                return !Busy() && (match->m_StepType == StepType::Wait || match->m_MatchState != MatchState::Playing);
            },
            maxSeconds);
    }
    // Drags the piece of (ax, ay) onto the piece of (bx, by).
    void Swap(int ax, int ay, int bx, int by) { scene->match->Switching(PieceAt(ax, ay), PieceAt(bx, by)); }

    static char Letter(const Board* cell) {
        const Item* piece = cell->IsItemExist() ? cell->m_Item.get() : nullptr;
        if (piece == nullptr) return cell->IsPanelItemExist() ? '.' : '#';
        switch (piece->m_ItemType) {
            case ItemType::Normal: return "?RYGBPO?"[static_cast<int>(piece->m_Color)];
            case ItemType::Line_X: return 'x';
            case ItemType::Line_Y: return 'y';
            case ItemType::Line_C: return 'c';
            case ItemType::Bomb: return 'b';
            case ItemType::Rainbow: return 'w';
            case ItemType::Butterfly: return 'f';
            case ItemType::Mystery: return 'm';
            default: return '*';
        }
    }
    // Row y read back, from column 0 up to `width` cells.
    std::string Row(int y, int width = 9) const {
        std::string s;
        for (int x = 0; x < width; ++x) s += Letter(Cell(x, y));
        return s;
    }
    std::vector<std::string> Picture(int width, int height) const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) rows.push_back(Row(y, width));
        return rows;
    }
    // Every piece stands on its cell and names it.
    void ExpectPiecesInPlace() const {
        for (const Board* cell : scene->match->m_ListBoard) {
            const Item* piece = cell->m_Item.get();
            if (piece == nullptr) continue;
            EXPECT_EQ(piece->m_Board.get(), cell) << cell->X << "," << cell->Y;
            const engine::Vector3 d = piece->transform()->position() - cell->GetBoardPos();
            EXPECT_LT(d.magnitude(), 1e-4f) << cell->X << "," << cell->Y;
        }
    }
};

}  // namespace matchtest
