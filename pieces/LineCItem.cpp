/*
 * Starts the cross piece's abilities, alone or combined with a swapped partner, and credits the
 * goals. Each path ends in the completion, even when no ability manager is found, so the caller is
 * never left waiting.
 */
#include "pieces/LineCItem.h"

#include <utility>

#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/SpecialPiece.h"

void LineCItem::Brust(Complete complete, ItemType type) {
    complete = special_piece::Once(std::move(complete), *this);
    if (AbilityManager* abilities = special_piece::Abilities(*this)) abilities->Ability_Cross(m_Board.get(), m_Color);
    complete();
}

bool LineCItem::CheckCombine(ItemType combinetype) {
    return combinetype == ItemType::Butterfly || special_piece::IsLineKind(combinetype) ||
           combinetype == ItemType::Line_C;
}

void LineCItem::CombineBrust(ItemType combinetype, Complete complete) {
    // The base call takes a copy of the completion and must precede the move below, which empties
    // the original.
    Item::CombineBrust(combinetype, complete);
    complete = special_piece::Once(std::move(complete), *this);
    AbilityManager* abilities = special_piece::Abilities(*this);
    if (abilities != nullptr && combinetype == ItemType::Butterfly) {
        abilities->Ability_CrossButterfly();
        complete();
    } else if (abilities != nullptr && (special_piece::IsLineKind(combinetype) || combinetype == ItemType::Line_C)) {
        abilities->Ability_CrossLine();
        // The line and cross blast hands back through CompleteAfter with zero delay, whereas the
        // butterfly case completes immediately.
        special_piece::CompleteAfter(*this, std::move(complete), 0.0f);
    } else {
        complete();
    }
}

void LineCItem::MissionApply() {
    special_piece::CreditByPartner(*this, MissionKind::Cross, {MissionKind::Cross_Line, MissionKind::Cross_Cross});
}
