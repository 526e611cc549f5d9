/*
 * Runs the rainbow piece's spinning picture and its bursts. Awake finds or adds the spinners, Init
 * sets them to idle, and OnBrustEffect changes their speeds when a burst starts. Brust and
 * CombineBrust leave the strike itself to the AbilityManager: they choose the ability and pass on
 * or schedule the completion, calling it directly when there is no manager. The two partner
 * predicates decide both what CombinesWith accepts and which ability CombineBrust starts, so a new
 * partner kind has to be handled in both places.
 */
#include "pieces/RainbowItem.h"

#include <utility>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/AbilityManager.h"
#include "pieces/SpecialPiece.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace {

engine::Transform* LayerTransform(const Item& piece, std::size_t layer) {
    // A piece with too few layers, or an empty one, yields null, and the callers then skip that
    // part.
    if (layer >= piece.m_SpriteRender.size() || !piece.m_SpriteRender[layer]) return nullptr;
    return piece.m_SpriteRender[layer]->transform();
}

// The partners the rainbow strikes the colour of.
bool StrikesPartnerColour(ItemType partner) {
    switch (partner) {
        case ItemType::Normal:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        case ItemType::Key: return true;
        default: return false;
    }
}

// The partners whose kind the rainbow turns that colour's pieces into.
bool Converts(ItemType partner) {
    return partner == ItemType::Butterfly || special_piece::IsLineKind(partner) || partner == ItemType::Line_C ||
           partner == ItemType::Bomb;
}

}  // namespace

void RainbowItem::Awake() {
    Item::Awake();
    // Only empty references are filled, so spinners already assigned are kept and no second one is
    // added.
    if (!SpriteTransform) SpriteTransform = LayerTransform(*this, 0);
    if (!Rotate) {
        if (engine::Transform* ring = LayerTransform(*this, 1)) Rotate = ring->gameObject()->AddComponent<::Rotate>();
    }
    if (!RotateIn) {
        if (engine::Transform* inner = LayerTransform(*this, 2)) RotateIn = inner->gameObject()->AddComponent<::Rotate>();
    }
}

void RainbowItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    if (engine::Transform* body = LayerTransform(*this, 0)) body->localEulerAngles = engine::Vector3::zero();
    SetSprite(0);
    // Integer division: 60 / 3 gives a speed of -20 here, and 720 / 3 gives -240 in OnBrustEffect.
    if (Rotate) Rotate->Speed = static_cast<float>(-(RotateSpeed / 3));
    if (RotateIn) {
        RotateIn->Speed = 0.0f;
        engine::Transform* inner = RotateIn->transform();
        inner->localPosition = {0.0f, 0.0f, -0.2f};
        inner->localScale = engine::Vector3::one();
        inner->localEulerAngles = engine::Vector3::zero();
    }
}

void RainbowItem::OnBrustEffect() {
    if (Rotate) {
        StopAllCoroutines();
        Rotate->Speed = static_cast<float>(-(BrustRotateSpeed / 3));
    }
    if (RotateIn) RotateIn->Speed = 0.0f;
}

void RainbowItem::ThunderEvent() {
    if (!RotateIn) return;
    engine::Transform& inner = *RotateIn->transform();
    // The turn runs from 0.6 s to 1.6 s and covers 540 degrees, one and a half turns;
    // FastBeyond360 keeps it from being shortened to the half turn that ends at the same angle.
    engine::Sequence::Create()
        .Insert(0.6f, engine::Tween::DOScale(inner, 0.7f, 1.2f))
        .Insert(0.6f, engine::Tween::DOLocalRotate(inner, {0.0f, 0.0f, 540.0f}, 1.0f, engine::RotateMode::FastBeyond360))
        .Insert(1.6f, engine::Tween::DOScale(inner, 0.8f, 0.1f))
        .Insert(1.7f, engine::Tween::DOScale(inner, 0.5f, 0.1f))
        .SetEase(engine::Ease::OutQuad);
}

void RainbowItem::SetThunder() {
    OnBrustEffect();
    ThunderEvent();
}

void RainbowItem::OnAnimationEnd() {
    if (Rotate) Rotate->Speed = static_cast<float>(BrustRotateSpeed);
}

void RainbowItem::Brust(Complete complete, ItemType type) {
    complete = special_piece::Once(std::move(complete), *this);
    // The cell is captured on its own because done may run well after this call, when m_Board may
    // name another cell; the flag has to be cleared on the cell where it was set.
    engine::Ref<Board> cell = m_Board;
    if (cell) cell->m_DropAnim = true;
    Complete done = [complete = std::move(complete), cell] {
        complete();
        if (cell) cell->m_DropAnim = false;
    };
    OnBrustEffect();
    AbilityManager* abilities = special_piece::Abilities(*this);
    if (abilities == nullptr) {
        // Without abilities done still runs, so m_DropAnim does not stay set.
        done();
        return;
    }
    abilities->Ability_Rainbow(m_Board.get(), std::move(done));
}

bool RainbowItem::CombinesWith(ItemType combinetype) {
    return StrikesPartnerColour(combinetype) || Converts(combinetype) || combinetype == ItemType::Rainbow;
}

void RainbowItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, complete);
    complete = special_piece::Once(std::move(complete), *this);
    OnBrustEffect();
    AbilityManager* abilities = special_piece::Abilities(*this);
    Board* cell = m_Board.get();
    if (abilities == nullptr) {
        complete();
    } else if (StrikesPartnerColour(combinetype)) {
        abilities->Ability_RainbowNormal(cell, std::move(complete));
    } else if (combinetype == ItemType::Rainbow) {
        abilities->Ability_RainbowRainbow(cell, std::move(complete));
    } else if (Converts(combinetype)) {
        // Butterfly, Line_C and Bomb are taken first, so the last branch serves the remaining line
        // kinds.
        if (combinetype == ItemType::Butterfly) {
            abilities->Ability_RainbowButterfly(cell);
        } else if (combinetype == ItemType::Line_C) {
            abilities->Ability_RainbowCross(cell);
        } else if (combinetype == ItemType::Bomb) {
            abilities->Ability_RainbowBomb(cell);
        } else {
            abilities->Ability_RainbowLine(cell);
        }
        // These four abilities are given no completion, so it is scheduled here with a delay of 0.
        special_piece::CompleteAfter(*this, std::move(complete), 0.0f);
    } else {
        complete();
    }
    // Reached on every path, so the change effect is asked for at the piece's position whichever
    // partner it had, even when no ability ran.
    EffectManager* effects = m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance;
    if (effects != nullptr) effects->ItemChangeEffect(transform()->position());
}

void RainbowItem::MissionApply() {
    special_piece::CreditByPartner(*this, MissionKind::Rainbow,
                                   {MissionKind::Rainbow_Line, MissionKind::Rainbow_Cross, MissionKind::Rainbow_Bomb,
                                    MissionKind::Rainbow_Rainbow});
}

void RainbowItem::OnDisable() {
    Item::OnDisable();
    // Leaves the ring's speed at 60 and the body upright; Init sets the speed to -20 on the next
    // use.
    if (Rotate) Rotate->Speed = static_cast<float>(RotateSpeed);
    if (SpriteTransform) SpriteTransform->localEulerAngles = engine::Vector3::zero();
}
