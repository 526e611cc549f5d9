/*
 * Scores, bursts and credits a plain piece; both burst paths hand their completion on through
 * special_piece::Once.
 */
#include "pieces/NormalItem.h"

#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/SpecialPiece.h"
#include "platform/core/Math.h"

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    if (!combo) return DestoryScore;
    const MatchManager* mm = m_MatchMgr ? m_MatchMgr.get() : MatchManager::Instance;
    // With a cascade count of 3 the score is three times DestoryScore; without a manager the
    // factor is 1.
    return engine::Mathf::SaturatingMul(DestoryScore, mm != nullptr ? mm->ComboCnt : 1);
}

void NormalItem::Brust(Complete complete, ItemType type) {
    PlainBrust(special_piece::Once(std::move(complete), *this), type);
}

void NormalItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, complete);
    special_piece::Once(std::move(complete), *this)();
}

void NormalItem::MissionApply() {
    const int color = static_cast<int>(m_Color);
    // The colour's number is cast straight to a MissionKind, so both enumerations must agree from
    // RED to ORANGE; other colours credit nothing.
    if (color >= static_cast<int>(ColorType::RED) && color <= static_cast<int>(ColorType::ORANGE)) {
        special_piece::Credit(*this, MissionType::OrderN, static_cast<MissionKind>(color));
    }
}
