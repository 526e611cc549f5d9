// The bomb abilities: the square blast, the board shake, bomb + bomb, bomb + line and
// bomb + cross with their three-cell-wide lanes, and the start of bomb + butterfly.
#include "effects/EffectManager.h"
#include "effects/LineEffect.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// Blasts run as coroutines on the manager: each plays its effects over timed waits, calls the
// caller's completion, then bursts cells outward in rings or lanes. The swap combinations read
// their cells from the shared swap state, so they must start while that pair is still set. A
// PendingHit lives in each blast's coroutine, so the board counts a hit as still to come until it
// ends. Board and piece references are tested again after waits, because either may be gone by
// then.
engine::SpriteRenderer* FirstRenderer(const Item* item) {
    return item != nullptr && !item->m_SpriteRender.empty() ? item->m_SpriteRender[0].get() : nullptr;
}

}  // namespace

// ---- the square blast ----

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    StartCoroutine(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

// Charge effect at 0 s, bomb effect at 0.3 s, completion and first ring at 0.6 s, then a ring
// every 0.05 s. With range 2 the rings fall at 0.6 and 0.65 s. The item serves only the visuals
// and may be null; the bomb effect then uses ColorType::None.
engine::Co AbilityManager::Co_Ability_Bomb(engine::Ref<Board> board, engine::Ref<Item> item, int range,
                                           Action complete) {
    PendingHit hold;
    if (EffectManager* fx = EffectMgr()) fx->SignEffect(FirstRenderer(item.get()), 1.0f, 0.5f);
    co_await engine::WaitForSeconds(0.3f);
    if (EffectManager* fx = EffectMgr(); fx != nullptr && board) {
        fx->BombEffect(board->GetBoardPos(), item ? item->m_Color : ColorType::None);
    }
    co_await engine::WaitForSeconds(0.3f);
    // The completion comes before the board test, so it runs even when the cell has gone. A
    // landing butterfly depends on this: its completion releases the held target, bursts it and
    // returns the flying piece to the pool.
    if (complete) complete();
    StartCoroutine(Co_Shake(0.05f));
    Sound("bomb");
    if (!board) co_return;
    // Rings start at 1, so the centre cell is left to the completion.
    for (int r = 1; r <= range; ++r) {
        HitRing(board.get(), r, ItemType::Bomb, board->m_IsJamBoard);
        co_await engine::WaitForSeconds(0.05f);
    }
}

// ---- the shake ----

engine::Co AbilityManager::Co_Shake(float power) {
    // The shake lasts six frames, not a fixed time, so its length in seconds follows the frame
    // rate.
    constexpr int kShakeFrames = 6;
    // Only the first picture of a piece is moved, never the piece's own transform, so tweens on
    // the piece are undisturbed. Setting an absolute offset keeps frames from adding up. The cells
    // are read anew on each call, so pieces that arrive during the shake join in.
    auto place = [this](engine::Vector3 offset) {
        MatchManager* mm = MatchMgr();
        if (mm == nullptr) return;
        for (Board* cell : mm->m_ListBoard) {
            if (engine::SpriteRenderer* picture = FirstRenderer(cell->m_Item.get())) {
                picture->transform()->localPosition = offset;
            }
        }
    };
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        // The upper bound of the integer range is exclusive, so this is an even choice of sign.
        // With power 0.05 each axis moves by 0.02 to 0.05 either way, never by nearly nothing;
        // power should be at least 0.02.
        const float sx = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float sy = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float mx = engine::Random::Range(0.02f, power);
        const float my = engine::Random::Range(0.02f, power);
        place({sx * mx, sy * my, 0.0f});
        co_await engine::NextFrame();
    }
    // Without this last step the pictures would keep the sixth frame's random offset. It takes
    // zero to be their rest position.
    place(engine::Vector3::zero());
}

// ---- bomb + bomb ----

void AbilityManager::Ability_BombBomb(Board* board, int range, Action complete) {
    StartCoroutine(Co_Ability_BombBomb(board, range, std::move(complete)));
}

// The piece grows from the next frame, its charge effect starts at 0.3 s, the big effect at 0.6 s,
// and the burst with the first ring comes at 0.9 s; further rings follow every 0.1 s. The blast is
// centred on the second swapped cell, while the piece that grows is Item::Swap_A.
engine::Co AbilityManager::Co_Ability_BombBomb(engine::Ref<Board> board, int range, Action complete) {
    PendingHit hold;
    engine::Ref<Board> b = SwapCellB();
    engine::Ref<Item> p = Item::Swap_A;
    if (!b) {
        engine::Log::Warning("AbilityManager: bomb + bomb without a swapped pair; blasting the bomb's own cell");
        b = board;
    }
    Sound("rainbow_rainbow");
    if (p) {
        MoveTowardCamera(p.get(), 1.0f);
        // A tween still running on the piece, such as a move, would compete with the position just
        // set and the scaling to come.
        engine::Tween::Kill(*p->transform());
    }
    co_await engine::NextFrame();
    if (p) engine::Tween::DOScale(*p->transform(), 2.5f, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    if (EffectManager* fx = EffectMgr()) fx->SignEffect(FirstRenderer(p.get()), 1.0f, 0.5f);
    co_await engine::WaitForSeconds(0.3f);
    if (EffectManager* fx = EffectMgr(); fx != nullptr && b) fx->BombBigEffect(b->GetBoardPos());
    co_await engine::WaitForSeconds(0.3f);
    Sound("bomb");
    if (b) b->CombineBrust(ItemType::None);
    if (complete) complete();
    if (!b) co_return;
    for (int r = 1; r <= range; ++r) {
        HitRing(b.get(), r, ItemType::None, b->m_IsJamBoard);
        co_await engine::WaitForSeconds(0.1f);
    }
}

// ---- big shots: bomb + line, bomb + cross ----

engine::Co AbilityManager::BigShot_Dir(engine::Ref<Board> board, SQR_DIR dir, bool jam, ItemType type) {
    return Co_Lane(board, dir, jam, type, 0.015f, 0.05f);
}

// Visual only: without an effect manager, a line effect or a cell it does nothing, and the lanes
// still run.
void AbilityManager::PlayBigLineEffect(Board* b, ColorType color, bool cross) {
    EffectManager* fx = EffectMgr();
    LineEffect* line = fx != nullptr ? fx->GetLineEffect() : nullptr;
    if (line == nullptr || b == nullptr) return;
    line->transform()->localScale = engine::Vector3::zero();
    engine::Tween::DOScale(*line->transform(), engine::Vector3(2.0f, 2.0f, 1.0f), 0.5f);
    const engine::Vector3 pos = b->GetBoardPos();
    line->CombineBrust_Sprite1(pos, color, cross);
    line->LineShotBigEffect(pos, color, cross ? LineType::CrossLT : LineType::LineX);
    line->LineShotBigEffect(pos, color, cross ? LineType::CrossRT : LineType::LineY);
}

// Needs a non-null cell. The jam flag is read once from the centre, so all twelve lanes carry the
// centre's state, whatever their own starting cells hold.
void AbilityManager::StartBigLanes(Board* b, bool cross) {
    const bool jam = b->m_IsJamBoard;
    struct Lane {
        Board* from;
        SQR_DIR dir;
    };
    std::vector<Lane> lanes;
    if (!cross) {
        // Each direction gets three parallel lanes. Going up, the middle one starts above the
        // centre, which the caller has already burst, while the outer two start level with it at
        // Left and Right. Neighbours off the board are null and are passed on as they are, so
        // Co_Lane has to accept a null cell.
        lanes = {{b->Left(), SQR_DIR::TOP},    {b->Top(), SQR_DIR::TOP},       {b->Right(), SQR_DIR::TOP},
                 {b->Left(), SQR_DIR::BOTTOM}, {b->Bottom(), SQR_DIR::BOTTOM}, {b->Right(), SQR_DIR::BOTTOM},
                 {b->Top(), SQR_DIR::RIGHT},   {b->Right(), SQR_DIR::RIGHT},   {b->Bottom(), SQR_DIR::RIGHT},
                 {b->Top(), SQR_DIR::LEFT},    {b->Left(), SQR_DIR::LEFT},     {b->Bottom(), SQR_DIR::LEFT}};
    } else {
        lanes = {{b->Top(), SQR_DIR::TOPLEFT},          {b->Left(), SQR_DIR::TOPLEFT},
                 {b->TopLeft(), SQR_DIR::TOPLEFT},      {b->Bottom(), SQR_DIR::BOTTOMRIGHT},
                 {b->Right(), SQR_DIR::BOTTOMRIGHT},    {b->BottomRight(), SQR_DIR::BOTTOMRIGHT},
                 {b->Top(), SQR_DIR::TOPRIGHT},         {b->Right(), SQR_DIR::TOPRIGHT},
                 {b->TopRight(), SQR_DIR::TOPRIGHT},    {b->Bottom(), SQR_DIR::BOTTOMLEFT},
                 {b->Left(), SQR_DIR::BOTTOMLEFT},      {b->BottomLeft(), SQR_DIR::BOTTOMLEFT}};
    }
    for (const Lane& lane : lanes) StartCoroutine(BigShot_Dir(lane.from, lane.dir, jam, ItemType::None));
}

void AbilityManager::Ability_BombLine(ColorType color, Action complete) {
    StartCoroutine(Co_Ability_BombLine(color, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType color, Action complete) {
    StartCoroutine(Co_Ability_BombCross(color, std::move(complete)));
}

engine::Co AbilityManager::Co_Ability_BombLine(ColorType color, Action complete) {
    return Co_BigCombine(color, std::move(complete), false);
}

engine::Co AbilityManager::Co_Ability_BombCross(ColorType color, Action complete) {
    return Co_BigCombine(color, std::move(complete), true);
}

// Shared by line and cross. The pair bursts and the lanes start at 1.6 s; SpecialEffect is cleared
// 0.1 s later for a line, 0.3 s for a cross. Without a second cell there are no lanes, but the
// completion still runs.
engine::Co AbilityManager::Co_BigCombine(ColorType color, Action complete, bool cross) {
    PendingHit hold;
    MatchManager* mm = MatchMgr();
    if (mm != nullptr) mm->SpecialEffect = true;
    // Both cells are taken before the first wait, so later changes to the swap state do not
    // redirect the blast.
    engine::Ref<Board> a = SwapCellA();
    engine::Ref<Board> b = SwapCellB();
    co_await engine::WaitForSeconds(0.1f);
    Sound("bigLineSound");
    PlayBigLineEffect(b.get(), color, cross);
    co_await engine::WaitForSeconds(1.5f);
    if (!cross) Sound("bigshot");
    if (a) a->CombineBrust(ItemType::None);
    if (b) b->CombineBrust(ItemType::None);
    if (complete) complete();
    if (b) StartBigLanes(b.get(), cross);
    co_await engine::WaitForSeconds(cross ? 0.3f : 0.1f);
    // The manager is fetched again because it may have gone during the waits.
    if ((mm = MatchMgr()) != nullptr) mm->SpecialEffect = false;
    co_await engine::NextFrame();
}

// ---- bomb + butterfly ----

void AbilityManager::Ability_BombButterfly(Board* board) {
    Board* a = SwapCellA();
    Board* b = SwapCellB();
    if (a == nullptr || b == nullptr) {
        engine::Log::Warning("AbilityManager: bomb + butterfly without a swapped pair");
        return;
    }
    // If the first cell holds the bomb, the butterfly is in the second; otherwise the first is
    // taken as the butterfly's.
    Board* butterfly = a->m_Item && a->m_Item->m_ItemType == ItemType::Bomb ? b : a;
    // The colour must be read before the burst, which may take the piece out of the cell.
    const ColorType color = butterfly->m_Item ? butterfly->m_Item->m_Color : ColorType::None;
    butterfly->CombineBrust(ItemType::None);
    // The flight leaves from the second cell whichever cell held the butterfly. Carrying
    // ItemType::Bomb makes the landing set off a blast of range 1.
    Ability_Butterfly(b, color, ItemType::Bomb);
}
