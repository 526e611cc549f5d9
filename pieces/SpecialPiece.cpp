/*
 * Guards and delays burst completions and sends goal credits to the MissionManager. Once returns a
 * new callable around the given one, and CompleteAfter hands a completion to a coroutine on the
 * piece or calls it directly. CreditByPartner builds on Credit, which does nothing while there is
 * no MissionManager.
 */
#include "pieces/SpecialPiece.h"

#include <memory>
#include <string>

#include "match/Board.h"
#include "match/MissionManager.h"
#include "pieces/AbilityManager.h"
#include "platform/core/Log.h"

namespace special_piece {

namespace {

engine::Co Co_CompleteAfter(Item::Complete complete, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    complete();
}

// "Line_X at (3, 5)", from what was kept of the piece when its completion was made.
std::string Describe(ItemType kind, int x, int y, bool onBoard) {
    std::string text(engine::EnumName(kind));
    if (!onBoard) return text.append(" off the board");
    text.append(" at (").append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    return text;
}

}  // namespace

AbilityManager* Abilities(const Item& piece) {
    return piece.m_AbilityMgr ? piece.m_AbilityMgr.get() : AbilityManager::Instance;
}

Item::Complete Once(Item::Complete complete, const Item& piece) {
    // The flag is shared, since the returned callable can be copied: a call through one copy
    // blocks the others. Kind and cell position are captured by value, so the error text does not
    // need the piece to still exist.
    auto called = std::make_shared<bool>(false);
    const Board* cell = piece.m_Board.get();
    const ItemType kind = piece.m_ItemType;
    const int x = cell != nullptr ? cell->X : 0;
    const int y = cell != nullptr ? cell->Y : 0;
    const bool onBoard = cell != nullptr;
    return [complete = std::move(complete), called, kind, x, y, onBoard] {
        if (*called) {
            engine::Log::Error("Item: completion called twice: " + Describe(kind, x, y, onBoard));
            return;
        }
        *called = true;
        // The flag is already set here, so a completion that calls itself again is logged instead
        // of running twice. An empty completion is accepted.
        if (complete) complete();
    };
}

void CompleteAfter(Item& piece, Item::Complete complete, float seconds) {
    if (!piece.isActiveAndEnabled()) {
        if (complete) complete();
        return;
    }
    piece.StartCoroutine(Co_CompleteAfter(std::move(complete), seconds));
}

void Credit(const Item& piece, MissionType type, MissionKind kind) {
    if (MissionManager* goals = MissionManager::Instance) goals->MissionApply(piece.gameObject(), type, kind, 1);
}

void CreditByPartner(const Item& piece, MissionKind own, PartnerKinds byPartner) {
    Credit(piece, MissionType::OrderS, own);
    MissionKind combined = MissionKind::None;
    // A partner of Bomb adds byPartner.bomb to the own credit; a kind not listed here leaves None,
    // and only the own credit counts.
    switch (piece.m_Conbinetype) {
        case ItemType::Line_X:
        case ItemType::Line_Y: combined = byPartner.line; break;
        case ItemType::Line_C: combined = byPartner.cross; break;
        case ItemType::Bomb: combined = byPartner.bomb; break;
        case ItemType::Rainbow: combined = byPartner.rainbow; break;
        default: break;
    }
    if (combined != MissionKind::None) Credit(piece, MissionType::OrderS, combined);
}

}  // namespace special_piece
