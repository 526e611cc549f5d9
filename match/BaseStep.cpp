/*
 * Holds what the match steps share: the move gate and the checks for food exits and rings.
 * SpecialItmeStep_Before hands over to Mission while isItemStep is false. CheckFood and CheckRing
 * go through the panel lists kept by Board, pass over pieces that are falling or bursting, and let
 * the panel take a fitting one; CheckRing also turns the ring's cell towards the neighbour that
 * gave the piece.
 */
#include "match/BaseStep.h"

#include <cstddef>
#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/FoodArvPanel.h"
#include "pieces/FoodItem.h"
#include "pieces/Item.h"
#include "pieces/RingPanel.h"
#include "platform/core/StaticResets.h"

namespace {
const int kBaseStepReset = engine::StaticResets::Register("BaseStep", [] { BaseStep::ResetStatics(); });
}

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance), MissionMgr(MissionManager::Instance) { (void)kBaseStepReset; }

bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    MatchMgr->SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() { MatchMgr->SetStep(StepType::Mission); }

void BaseStep::CheckFood() {
    // A copy: what an arrival starts may change the registry.
    const auto exits = Board::m_ListFoodArvPanel;
    // k is the place in the exit list and also the slot in IsFoodPiece's cache.
    for (std::size_t k = 0; k < exits.size(); ++k) {
        const engine::Ref<FoodArvPanel>& exit = exits[k];
        if (!exit) continue;
        Board* cell = exit->m_Board.get();
        if (cell == nullptr || !cell->IsItemExist() || cell->m_DropAnim || cell->m_ItemBrusting) continue;
        if (!IsFoodPiece(k, cell->m_Item.get())) continue;
        exit->ArvAnim();
        cell->Take();
    }
}

bool BaseStep::IsFoodPiece(std::size_t slot, Item* piece) {
    if (piece == nullptr) return false;
    if (slot >= m_FoodSeen.size()) m_FoodSeen.resize(slot + 1);
    std::pair<engine::Ref<Item>, bool>& seen = m_FoodSeen[slot];
    // The cast runs only when the slot shows a different piece. A Ref that has gone null cannot
    // match, since a null piece has already returned.
    if (seen.first.get() != piece) {
        seen.first = piece;
        seen.second = dynamic_cast<FoodItem*>(piece) != nullptr;
    }
    return seen.second;
}

void BaseStep::CheckRing() {
    for (int i = static_cast<int>(Board::m_ListRingPanel.size()) - 1; i >= 0; --i) {
        // A burst may erase rings from the list while the loop runs, so the index is checked
        // against the size again.
        if (i >= static_cast<int>(Board::m_ListRingPanel.size())) continue;
        RingPanel* ring = Board::m_ListRingPanel[static_cast<std::size_t>(i)].get();
        Board* cell = ring != nullptr ? ring->m_Board.get() : nullptr;
        if (cell == nullptr) continue;
        // The neighbours on the cell's drop sides, in order (nothing below changes the sides
        // before the loop ends).
        const std::vector<DROP_DIR>& sides = cell->PossibleDrop_Dirs;
        for (std::size_t d = 0; d < sides.size(); ++d) {
            Board* root = (*cell)[sides[d]];
            if (root == nullptr || !root->IsItemExist() || root->m_ItemBrusting || root->m_DropAnim) continue;
            const Item* piece = root->m_Item.get();
            if (piece->m_ItemType != ItemType::Normal || piece->m_Color != ring->m_Color) continue;
            // The ring's cell now takes its pieces from that neighbour.
            cell->SeleteDropIndex = static_cast<int>(d);
            // SeleteDropIndex was written directly, without SetDrop_Dir, so the change has to be
            // announced here.
            Board::TopologyChanged();
            const engine::Ref<Board> ringCell(cell);
            // The callback tests the cell's Ref because the cell may be gone by then, and finds
            // the ring by pointer because its index may have shifted.
            ring->Brust(root, [ringCell](bool, Panel* used) {
                if (ringCell) ringCell->m_IsRingBoard = false;
                std::erase_if(Board::m_ListRingPanel,
                              [used](const engine::Ref<RingPanel>& r) { return r.get() == used; });
            });
            break;
        }
    }
}
