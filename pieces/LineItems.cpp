// The two line pieces: twins that differ only in the abilities they start.
#include <utility>

#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/LineXItem.h"
#include "pieces/LineYItem.h"
#include "pieces/SpecialPiece.h"

namespace {

bool LineCombines(ItemType partner) {
    return partner == ItemType::Butterfly || special_piece::IsLineKind(partner);
}

// The burst of a line piece: its line ability, then its completion at once.
void LineBrust(Item& piece, Item::Complete complete, bool rows) {
    complete = special_piece::Once(std::move(complete), piece);
    if (AbilityManager* abilities = special_piece::Abilities(piece)) {
        if (rows) {
            abilities->Ability_LineX(piece.m_Board.get(), piece.m_Color);
        } else {
            abilities->Ability_LineY(piece.m_Board.get(), piece.m_Color);
        }
    }
    complete();
}

// The combination of a line piece with partner (recorded already): with a butterfly at once,
// with a line piece in the next frame, with anything else (None included) just the completion.
void LineCombine(Item& piece, ItemType partner, Item::Complete complete, bool rows) {
    complete = special_piece::Once(std::move(complete), piece);
    AbilityManager* abilities = special_piece::Abilities(piece);
    if (abilities != nullptr && partner == ItemType::Butterfly) {
        if (rows) {
            abilities->Ability_LineXButterfly();
        } else {
            abilities->Ability_LineYButterfly();
        }
        complete();
    } else if (abilities != nullptr && special_piece::IsLineKind(partner)) {
        abilities->Ability_LineLine();
        special_piece::CompleteAfter(piece, std::move(complete), 0.0f);
    } else {
        complete();
    }
}

void LineCredit(const Item& piece) {
    special_piece::CreditByPartner(piece, MissionKind::Line, {MissionKind::Line_Line});
}

}  // namespace

void LineXItem::Brust(Complete complete, ItemType type) { LineBrust(*this, std::move(complete), true); }

bool LineXItem::CheckCombine(ItemType combinetype) { return LineCombines(combinetype); }

void LineXItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, complete);
    LineCombine(*this, combinetype, std::move(complete), true);
}

void LineXItem::MissionApply() { LineCredit(*this); }

void LineYItem::Brust(Complete complete, ItemType type) { LineBrust(*this, std::move(complete), false); }

bool LineYItem::CheckCombine(ItemType combinetype) { return LineCombines(combinetype); }

void LineYItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, complete);
    LineCombine(*this, combinetype, std::move(complete), false);
}

void LineYItem::MissionApply() { LineCredit(*this); }
