// The bursts of the two bonus pieces of bonus time.
#include <utility>

#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/BonusBombItem.h"
#include "pieces/BonusCrossItem.h"
#include "pieces/SpecialPiece.h"

namespace {
constexpr float kBonusBombComplete = 0.3f;
}

void BonusBombItem::Brust(Complete complete, ItemType type) {
    complete = special_piece::Once(std::move(complete), *this);
    if (AbilityManager* abilities = special_piece::Abilities(*this)) abilities->Ability_BonusBomb(m_Board.get(), 1);
    // The blast takes no completion, so this timer ends the burst, and it does so even when there
    // is no manager to blast.
    special_piece::CompleteAfter(*this, std::move(complete), kBonusBombComplete);
}

void BonusCrossItem::Brust(Complete complete, ItemType type) {
    complete = special_piece::Once(std::move(complete), *this);
    // This ability reports nothing back either; the completion follows in the same call, with no
    // delay.
    if (AbilityManager* abilities = special_piece::Abilities(*this)) abilities->Ability_BonusCross(m_Board.get());
    complete();
}
