// Playing moves on a test board, for the step, swap and burst tests, the soak test and the
// move benchmarks: a picture stage that plays on, a built board readied for play the way a
// stage start leaves it (without the start's re-colouring of ready-made runs), every swap
// that the swap would keep (a run or a square through either cell after the trade, or a
// combining pair), whether the board rests, and the board as text.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "support/DropLists.h"
#include "support/MatchScene.h"

namespace matchtest {

// A picture stage that plays on: `moves` moves and a score goal no play reaches.
inline Stage EndlessStage(const std::vector<std::string>& rows, const Legend& legend = {}, int moves = 1000000) {
    Stage s = MakeStage(rows, legend);
    s.limit_Move = moves;
    s.isScoreMission = true;
    s.missionInfo = {MissionInfo{MissionType::Score, MissionKind::Score, 2000000000}};
    return s;
}

// Puts `count` holes and fixed blocks (alternately) on random cells of a picture.
inline void SprinkleHolesAndBlocks(std::vector<std::string>& rows, std::mt19937& rng, int count) {
    std::uniform_int_distribution<int> cell(0, 80);
    for (int i = 0; i < count; ++i) {
        const int c = cell(rng);
        rows[static_cast<std::size_t>(c / 9)][static_cast<std::size_t>(c % 9)] = (i % 2 == 0) ? '#' : 'X';
    }
}

// Builds the board and readies the play: the drop lists when the board refills (without,
// burst cells stay empty), the goals, the steps, phase Playing (no step is made current).
inline void ReadyPlay(MatchScene& scene, const Stage& stage, bool refill) {
    scene.BuildBoard(stage);
    MatchManager* match = scene.match;
    match->m_ListDropStart.clear();
    match->m_ListDropHead.clear();
    if (refill) SetDropLists(*match);
    scene.mission->MissionSetting(match->m_CSD);
    match->StepInit();
    match->m_MatchState = MatchState::Playing;
}

struct LegalMove {
    Board* a;
    Board* b;
};

inline std::vector<LegalMove> LegalMoves(const MatchManager& match) {
    std::vector<LegalMove> moves;
    for (Board* cell : match.m_ListBoard) {
        for (Board* other : {cell->Right(), cell->Bottom()}) {
            if (other == nullptr || !cell->IsNowItemSwitch() || !other->IsNowItemSwitch()) continue;
            Item* a = cell->m_Item.get();
            Item* b = other->m_Item.get();
            if (a->CheckCombine(b->m_ItemType) || b->CheckCombine(a->m_ItemType)) {
                moves.push_back({cell, other});
                continue;
            }
            cell->m_Item = b;
            other->m_Item = a;
            const bool kept = !cell->FindMatchesAround(2).empty() || !other->FindMatchesAround(2).empty();
            cell->m_Item = a;
            other->m_Item = b;
            if (kept) moves.push_back({cell, other});
        }
    }
    return moves;
}

// No swap moves, no cell bursts, waits on a layer hit or receives a falling piece.
inline bool BoardQuiet(const MatchManager& match) {
    if (match.IsSwitching()) return false;
    for (const Board* cell : match.m_ListBoard) {
        if (cell->m_ItemBrusting || cell->m_PanelBrusting_Ctn > 0 || cell->m_DropAnim) return false;
    }
    return true;
}

// The play waits for the player's next move, or has left Playing (cleared, failed, ...).
// The board as text, for comparing plays: kind and colour of every cell's piece, then the
// score and the moves left.
inline std::string BoardSignature(const MatchManager& match) {
    std::string s;
    for (const Board* cell : match.m_ListBoard) {
        const Item* piece = cell->m_Item.get();
        if (piece == nullptr) {
            s += "--";
            continue;
        }
        s += static_cast<char>('A' + (static_cast<int>(piece->m_ItemType) + 1) % 26);
        s += static_cast<char>('0' + static_cast<int>(piece->m_Color));
    }
    s += " " + std::to_string(match.GameScore) + " " + std::to_string(match.m_CSD ? match.m_CSD->limit_Move : 0);
    return s;
}

inline bool Resting(const MatchManager& match) {
    return match.m_MatchState != MatchState::Playing || (match.m_StepType == StepType::Wait && BoardQuiet(match));
}

// Steps frames until the play rests, at most maxFrames; the frames run.
template <class Backend>
int StepUntilResting(Backend& backend, const MatchManager& match, int maxFrames = 3600) {
    int frames = 0;
    while (!Resting(match) && frames < maxFrames) {
        backend.Step();
        ++frames;
    }
    return frames;
}

// Starts one legal swap drawn by rng through the controller; false when none is left.
inline bool StartRandomMove(MatchManager& match, std::mt19937& rng) {
    const std::vector<LegalMove> moves = LegalMoves(match);
    if (moves.empty()) return false;
    const LegalMove m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
    match.Switching(m.a->m_Item.get(), m.b->m_Item.get());
    return true;
}

}  // namespace matchtest
