/*
 * Bursts the bomb, alone or combined, by handing the blast to the AbilityManager along with the
 * completion. Each path either passes the completion on or calls it itself, so a burst is not left
 * open. The combinations CheckCombine accepts are the ones CombineBrust has a case for, and the
 * two lists must change together.
 */
#include "pieces/BombItem.h"

#include <utility>

#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/SpecialPiece.h"

void BombItem::Brust(Complete complete, ItemType type) {
    complete = special_piece::Once(std::move(complete), *this);
    AbilityManager* abilities = special_piece::Abilities(*this);
    // With no manager there is no blast, but the burst still has to end.
    if (abilities == nullptr) {
        complete();
        return;
    }
    abilities->Ability_Bomb(m_Board.get(), this, 1, std::move(complete));
}

bool BombItem::CheckCombine(ItemType combinetype) {
    switch (combinetype) {
        case ItemType::Butterfly:
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb: return true;
        default: return false;
    }
}

void BombItem::CombineBrust(ItemType combinetype, Complete complete) {
    // The base receives the completion as it came in, before it is wrapped below.
    Item::CombineBrust(combinetype, complete);
    complete = special_piece::Once(std::move(complete), *this);
    AbilityManager* abilities = special_piece::Abilities(*this);
    if (abilities == nullptr) {
        complete();
        return;
    }
    switch (combinetype) {
        case ItemType::Butterfly:
            abilities->Ability_BombButterfly(m_Board.get());
            // The butterfly ability takes no completion, so the burst is completed here.
            complete();
            break;
        case ItemType::Line_X:
        case ItemType::Line_Y: abilities->Ability_BombLine(m_Color, std::move(complete)); break;
        case ItemType::Line_C: abilities->Ability_BombCross(m_Color, std::move(complete)); break;
        // A range of 2 reaches two cells each way: 2 + 1 + 2 gives the 5 by 5 square.
        case ItemType::Bomb: abilities->Ability_BombBomb(m_Board.get(), 2, std::move(complete)); break;
        default: complete(); break;
    }
}

void BombItem::MissionApply() {
    special_piece::CreditByPartner(*this, MissionKind::Bomb,
                                   {MissionKind::Bomb_Line, MissionKind::Bomb_Cross, MissionKind::Bomb_Bomb});
}
