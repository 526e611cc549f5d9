/*
 * Links four panels into one cake, wears each quarter down by its own hits and clears the block
 * once all are spent. Init gives each quarter a reference to the A quarter, so A must be set up
 * before B, C and D. Brust lowers the quarter's own Defence and then asks A, through
 * CakeBrustCount, whether the hit finished the cake. If it did, AbilityManager gets RemoveCake as
 * the callback of the shock wave; without an AbilityManager the cake is removed at once.
 */
#include "pieces/CakePanel.h"

#include <algorithm>
#include <string>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Log.h"

namespace {
CakePanel* QuarterOn(const Board* cell, PanelType type) {
    return cell != nullptr ? dynamic_cast<CakePanel*>(cell->GetPanel(type)) : nullptr;
}
}  // namespace

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    (void)s_Reset;
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    CakeBrustCnt = 0;
    m_WaveStarted = false;
    IsCakeAbility = false;
    CakePanel_A = nullptr;
    switch (type) {
        case PanelType::Cake_A: CakePanel_A = this; break;
        case PanelType::Cake_B: CakePanel_A = QuarterOn(board != nullptr ? board->Left() : nullptr, PanelType::Cake_A); break;
        case PanelType::Cake_C: CakePanel_A = QuarterOn(board != nullptr ? board->Top() : nullptr, PanelType::Cake_A); break;
        case PanelType::Cake_D:
            CakePanel_A = QuarterOn(board != nullptr ? board->TopLeft() : nullptr, PanelType::Cake_A);
            // D is the last quarter to be set up (cells go in index order).
            CheckQuarters();
            break;
        default: break;
    }
    // A quarter without its A still takes hits and shows them, but Brust stops before the count,
    // so it never opens a cake.
    if (!CakePanel_A) engine::Log::Error("CakePanel: the cake quarter on " + PanelKit::CellName(board) + " has no top-left quarter");
}

std::array<CakePanel*, 4> CakePanel::Quarters() const {
    std::array<CakePanel*, 4> q{};
    const Board* a = m_Board.get();
    if (a == nullptr) return q;
    q[0] = const_cast<CakePanel*>(this);
    q[1] = QuarterOn(a->Right(), PanelType::Cake_B);
    q[2] = QuarterOn(a->Bottom(), PanelType::Cake_C);
    q[3] = QuarterOn(a->BottomRight(), PanelType::Cake_D);
    for (CakePanel*& quarter : q) {
        // A neighbour counts only if its own link leads back to this A; a quarter linked to
        // another cake is treated as missing.
        if (quarter != nullptr && quarter->CakePanel_A.get() != this) quarter = nullptr;
    }
    return q;
}

// A missing quarter counts as spent so that it cannot keep the cake from opening. The limit is 1
// rather than -1 to include a quarter set up with Defence 1.
bool CakePanel::Spent(const CakePanel* quarter) { return quarter == nullptr || quarter->Defence <= 1; }

void CakePanel::CheckQuarters() const {
    const CakePanel* a = CakePanel_A.get();
    if (a == nullptr) return;
    int hits = 0;
    int found = 0;
    // This quarter (the last set up) is not in its cell's stack yet.
    std::array<CakePanel*, 4> quarters = a->Quarters();
    quarters[3] = const_cast<CakePanel*>(this);
    for (const CakePanel* quarter : quarters) {
        if (quarter == nullptr) continue;
        ++found;
        // Four quarters of Defence 3 give 4 * (3 - 1) = 8, the full cake. The lower bound keeps a
        // Defence of 0 or less from reducing the sum.
        hits += std::max(quarter->Defence - 1, 0);
    }
    if (found != 4) {
        engine::Log::Error("CakePanel: the cake at " + PanelKit::CellName(a->m_Board.get()) + " has " + std::to_string(found) +
                           " of its four quarters");
    } else if (hits != FullCakeHits) {
        engine::Log::Warning("CakePanel: the cake at " + PanelKit::CellName(a->m_Board.get()) + " takes " + std::to_string(hits) +
                             " hits, not " + std::to_string(FullCakeHits) + "; it opens when every quarter is spent");
    }
}

void CakePanel::Brust(Board* arroundRoot, Complete complete) {
    // The refusal needs a neighbour as the source: a burst on the quarter itself, with no
    // arroundRoot, still counts while the flag is set.
    if (IsCakeAbility && arroundRoot != nullptr) {
        if (complete) complete(false, this);
        return;
    }
    // With Defence 3 the first hit leaves 2; the second leaves 1, reports its completion with that
    // value and then turns it into -1.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) fx->CakeEffect(PanelKit::CellPosition(*this), 0);
    if (complete) complete(true, this);
    // A quarter that has taken its hits stays, spent, until the wave takes the cake away.
    if (Defence == 1) Defence = -1;
    CakePanel* a = CakePanel_A.get();
    // Asked after Defence has changed, since CakeBrustCount reads the Defence of all quarters,
    // this one included.
    if (a == nullptr || !a->CakeBrustCount()) return;
    // The callback holds the cell and not this panel, because the wave may end after the panel has
    // gone. The reference is tested again before use.
    const engine::Ref<Board> anchor = a->m_Board;
    auto removeCake = [anchor] {
        if (anchor) RemoveCake(anchor.get());
    };
    if (AbilityManager* abilities = AbilityManager::Instance) {
        abilities->Ability_CakePanel(anchor.get(), removeCake);
    } else {
        removeCake();
    }
}

bool CakePanel::CakeBrustCount() {
    CakeBrustCnt += 1;
    // Only the Defence values and m_WaveStarted decide; CakeBrustCnt just keeps the tally. Once
    // the wave has started, later hits return false and cannot start a second one.
    bool complete = !m_WaveStarted;
    for (const CakePanel* quarter : Quarters()) complete = complete && Spent(quarter);
    PanelKit::Sound(complete ? "bigGlimmet_destroy2" : "bigGlimmet_destroy1");
    if (complete) m_WaveStarted = true;
    return complete;
}

// Goes by cell and not by Quarters(), so a cell whose quarter has already gone still has its cake
// flag cleared and its matching check requested. A is removed last.
void CakePanel::RemoveCake(Board* anchor) {
    const std::pair<Board*, PanelType> parts[] = {{anchor->Right(), PanelType::Cake_B},
                                                  {anchor->Bottom(), PanelType::Cake_C},
                                                  {anchor->BottomRight(), PanelType::Cake_D},
                                                  {anchor, PanelType::Cake_A}};
    for (const auto& [cell, type] : parts) {
        if (cell == nullptr) continue;
        cell->PanelDestroy(type);
        cell->m_IsCakeBoard = false;
        cell->m_MatchingCheck = true;
    }
}
