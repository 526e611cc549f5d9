// What the plain and special pieces share around their bursts: reaching the ability engine,
// completing once (a second call of a completion is a fault: it is logged and dropped),
// completing after a wait, and crediting a goal.
#pragma once
#include "pieces/Item.h"
#include "platform/core/Co.h"
#include "storage/Enums.h"

class AbilityManager;

namespace special_piece {

// The piece's ability engine (the scene's when the piece has none); null when there is none.
AbilityManager* Abilities(const Item& piece);

// complete, callable once: a further call logs an error naming the piece's kind and cell
// ("completion called twice: ...") and does nothing.
Item::Complete Once(Item::Complete complete, const Item& piece);

// Calls complete after seconds (0: in the next frame) on the piece; at once when the piece
// cannot run a sequence (inactive), so the burst still completes.
void CompleteAfter(Item& piece, Item::Complete complete, float seconds);

// Counts the first open goal of that kind down by 1, flying its icon from the piece.
void Credit(const Item& piece, MissionType type, MissionKind kind);

// The goal credits of a special piece after its burst: its own kind, and the kind of its
// last combination by partner (m_Conbinetype), in this order: a line piece, a cross, a bomb,
// a rainbow (a missing entry credits nothing for that partner).
struct PartnerKinds {
    MissionKind line = MissionKind::None;
    MissionKind cross = MissionKind::None;
    MissionKind bomb = MissionKind::None;
    MissionKind rainbow = MissionKind::None;
};
void CreditByPartner(const Item& piece, MissionKind own, PartnerKinds byPartner);

// The piece's partner kind was a horizontal or vertical line piece.
inline bool IsLineKind(ItemType type) { return type == ItemType::Line_X || type == ItemType::Line_Y; }

}  // namespace special_piece
