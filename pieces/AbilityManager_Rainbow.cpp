// The rainbow abilities: the colour strike, the conversions of one colour's pieces into the
// partner's kind, rainbow + rainbow, and the clearing blast of the developer button.
#include <cmath>

#include "effects/EffectManager.h"
#include "effects/RainbowEffect.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "pieces/NormalItem.h"
#include "pieces/RainbowItem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace {

// The piece still stands on a cell of the board (pooled pieces are reused, so a handle to
// one that left the board can name a piece placed elsewhere since).
bool OnItsCell(const Item* item) {
    // The link has to hold both ways: the piece names a cell, and that cell still holds this very
    // piece. A piece that was replaced can keep its old m_Board, so the back link alone proves
    // nothing.
    return item != nullptr && item->gameObject()->activeSelf() && item->m_Board && item->m_Board->m_Item.get() == item;
}

}  // namespace

// ---- the colour strike ----

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    // With no colour in play this stays None. The rainbow's show still runs and complete is still
    // called, but ColorStrike returns before it touches a cell.
    ColorType color = ColorType::None;
    MatchManager* mm = MatchMgr();
    if (mm != nullptr && !mm->m_AppearColor.empty()) {
        const int n = static_cast<int>(mm->m_AppearColor.size());
        // The upper bound is exclusive: with 5 colours the index runs from 0 to 4. The empty check
        // above keeps the range from being empty.
        color = mm->m_AppearColor[static_cast<std::size_t>(engine::Random::Range(0, n))];
    } else {
        engine::Log::Warning("AbilityManager.Ability_Rainbow: no colour in play; the rainbow strikes nothing");
    }
    StartCoroutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    const Board* partner = PartnerOf(board);
    // The colour is read now, at the swap, because the coroutine strikes only 1.6 s later and the
    // partner's piece may have changed by then. A missing or empty partner gives None, which
    // strikes nothing.
    const ColorType color = partner != nullptr && partner->m_Item ? partner->m_Item->m_Color : ColorType::None;
    StartCoroutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

// Winds up for 1.6 s, strikes, then waits 1.0 s, the same delay ColorStrike gives its bursts, so
// complete runs at about 2.6 s. The cell and the rainbow are held as Refs and the rainbow is
// tested again after the waits, since it can go away meanwhile.
engine::Co AbilityManager::Co_Ability_RainBowColorBrust(engine::Ref<Board> board, ColorType color, Action complete) {
    PendingHit hold;
    engine::Ref<Item> r = board ? board->m_Item.get() : nullptr;
    if (r) {
        MoveTowardCamera(r.get(), 2.0f);
        if (auto* rainbow = dynamic_cast<RainbowItem*>(r.get())) rainbow->SetThunder();
        engine::Tween::DOScale(*r->transform(), 2.5f, 0.3f);
    }
    Sound("line_ready");
    co_await engine::WaitForSeconds(1.6f);

    ColorStrike(board.get(), r.get(), color);
    co_await engine::WaitForSeconds(1.0f);

    Sound("lightning1");
    if (r) {
        // The two tweens run one after the other, a swell to 3.0 and then down to nothing, 0.4 s
        // in all. Nobody waits for them: complete is called while the rainbow is still swelling.
        engine::Sequence shrink = engine::Sequence::Create();
        shrink.Append(engine::Tween::DOScale(*r->transform(), 3.0f, 0.2f));
        shrink.Append(engine::Tween::DOScale(*r->transform(), 0.0f, 0.2f));
    }
    if (complete) complete();
}

// Bursts each piece of the colour with a 1.0 s delay and draws a bolt to it. Both board and
// rainbow may be null: the distance is then measured from the origin, no jam is spread, and the
// bolt gets no source object.
void AbilityManager::ColorStrike(Board* board, Item* rainbow, ColorType color) {
    MatchManager* mm = MatchMgr();
    // None must stop here, or the comparison below would match the pieces whose own colour is
    // None.
    if (mm == nullptr || color == ColorType::None) return;
    const bool jam = board != nullptr && board->m_IsJamBoard;
    const engine::Vector3 from = board != nullptr ? board->GetBoardPos() : engine::Vector3::zero();
    for (Board* cell : mm->m_ListBoard) {
        Item* target = cell->m_Item.get();
        // A cell already bursting is left to the burst it has.
        if (target == nullptr || target->m_Color != color || cell->m_ItemBrusting) continue;
        cell->Brust(false, 1.0f, true, false, ItemType::None);
        Sound("lightning");
        if (EffectManager* fx = EffectMgr()) {
            if (RainbowEffect* bolt = fx->GetLightningEffect()) {
                const engine::Vector3 d = cell->GetBoardPos() - from;
                // Straight-line length from the rainbow's cell to the target: an offset of (3, 4,
                // 0) gives 5.
                const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
                bolt->SetInfo(rainbow != nullptr ? rainbow->gameObject() : nullptr, target->gameObject(), distance, 1.0f,
                              -2.0f);
            }
        }
        // The jam waits the same 1.0 s as the burst, so it does not appear ahead of it.
        if (jam) cell->JamPanelCreate(1.0f, false, false);
    }
}

// ---- the conversions ----

void AbilityManager::Ability_RainbowButterfly(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly, 0.0f));
}

void AbilityManager::Ability_RainbowLine(Board* board) {
    // Line_X stands for both line kinds here; the coroutine draws X or Y for each piece.
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X, 0.0f));
}

void AbilityManager::Ability_RainbowCross(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C, 0.0f));
}

void AbilityManager::Ability_RainbowBomb(Board* board) {
    StartCoroutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb, 0.0f));
}

namespace {
// A piece the conversion to type takes: a plain piece, or one of that kind (either line
// kind for Line_X).
bool Converts(const Item* piece, ItemType type) {
    // The piece must not be null, because the later tests read its kind; the caller checks that
    // first. For Line_C a plain piece or another cross is taken, while a bomb of the same colour
    // is not.
    if (dynamic_cast<const NormalItem*>(piece) != nullptr) return true;
    if (type == ItemType::Line_X) return piece->m_ItemType == ItemType::Line_X || piece->m_ItemType == ItemType::Line_Y;
    return piece->m_ItemType == type;
}
}  // namespace

// Works in three passes: convert the matching pieces one by one, pulse the new ones, then burst
// them in the order they were made. SpecialEffect stays set from the start until the last burst
// has been ordered.
engine::Co AbilityManager::Co_Ability_RainBowChangeItem(engine::Ref<Board> board, ItemType type, float delay) {
    PendingHit hold;
    if (MatchManager* mm = MatchMgr()) mm->SpecialEffect = true;
    const Board* partner = PartnerOf(board.get());
    // Without a partner piece the colour is None and the loop below never runs. The coroutine
    // still goes on to clear SpecialEffect.
    const ColorType color = partner != nullptr && partner->m_Item ? partner->m_Item->m_Color : ColorType::None;
    const bool jam = SwapCellB() != nullptr && SwapCellB()->m_IsJamBoard;
    std::vector<engine::Ref<Item>> converted;

    // The walk goes by index because the list may change during a wait, which would invalidate an
    // iterator. Only a conversion costs time: cells that are passed over use continue, so 10
    // conversions take about 0.7 s however large the board is.
    for (std::size_t i = 0; color != ColorType::None; ++i) {
        // The walk waits between conversions: the controller is looked up again each time.
        const MatchManager* now = MatchMgr();
        if (now == nullptr || i >= now->m_ListBoard.size()) break;
        Board* cell = now->m_ListBoard[i];
        Item* piece = cell->m_Item.get();
        if (piece == nullptr || cell->m_ItemBrusting || piece->m_Color != color || !Converts(piece, type)) continue;
        Sound("tm");
        ItemType kind = type;
        // Drawn afresh for each piece, so one conversion yields a mix of both directions.
        if (type == ItemType::Line_X) kind = engine::Random::Range(0, 2) == 0 ? ItemType::Line_Y : ItemType::Line_X;
        // GenItem puts a new piece in the cell, so the old pointer is not used after this call.
        Item* made = cell->GenItem(kind, piece->m_Color, 0, false, false, false);
        if (EffectManager* fx = EffectMgr()) fx->ItemChangeEffect(cell->GetBoardPos());
        if (made != nullptr) converted.emplace_back(made);
        if (jam) cell->JamPanelCreate(0.0f, false, false);
        co_await engine::WaitForSeconds(0.07f);
    }

    for (const engine::Ref<Item>& piece : converted) {
        if (OnItsCell(piece.get())) {
            // Two yoyo loops of 0.4 s make 0.8 s, up to 1.3 and back, but the wait that follows
            // lasts 0.6 s. The pieces are therefore still shrinking back when the bursts are
            // ordered.
            engine::Tween::DOScale(*piece->transform(), 1.3f, 0.4f).SetLoops(2, engine::LoopType::Yoyo);
        }
    }
    co_await engine::WaitForSeconds(0.6f);

    for (std::size_t i = 0; i < converted.size(); ++i) {
        Item* piece = converted[i].get();
        // Checked again after the wait: a piece may have been burst or replaced meanwhile, and its
        // m_Board would then lead to a cell that holds something else.
        if (!OnItsCell(piece)) continue;
        // Stops the unfinished pulse and restores the normal scale, or the tween would go on
        // changing the piece during its burst.
        engine::Tween::Kill(*piece->transform());
        piece->transform()->localScale = engine::Vector3::one();
        // The delay grows with the position in the list, so the third piece (i = 2) bursts after
        // 0.10 s. A skipped piece leaves its gap.
        piece->m_Board->Brust(false, 0.05f * static_cast<float>(i), true, false, ItemType::None);
    }
    if (MatchManager* mm = MatchMgr()) mm->SpecialEffect = false;
    co_await engine::NextFrame();
}

// ---- rainbow + rainbow, clearing ----

void AbilityManager::Ability_RainbowRainbow(Board* board, Action complete) {
    StartCoroutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

void AbilityManager::Ability_Cheat(Board* board, Action complete) {
    StartCoroutine(Co_Ability_Cheat(board, std::move(complete)));
}

engine::Co AbilityManager::Co_Ability_RainbowRainbow(engine::Ref<Board> board, Action complete) {
    // Not a coroutine itself: it hands on the one Co_WholeBoard makes. The last argument selects
    // the full show.
    return Co_WholeBoard(board, std::move(complete), true);
}

engine::Co AbilityManager::Co_Ability_Cheat(engine::Ref<Board> board, Action complete) {
    return Co_WholeBoard(board, std::move(complete), false);
}

// Clears outward from the swap. The full show takes 1.0 s before anything bursts, the plain one
// 0.3 s; from there both follow the same steps.
engine::Co AbilityManager::Co_WholeBoard(engine::Ref<Board> board, Action complete, bool shown) {
    PendingHit hold;
    if (MatchManager* mm = MatchMgr()) mm->SpecialEffect = true;
    engine::Ref<Board> r1 = board;
    engine::Ref<Board> r2 = PartnerOf(board.get());
    // The rings spread from the second swap cell, or from the given cell when there is no swap.
    engine::Ref<Board> c = SwapCellB();
    if (!c) c = board;
    if (shown) Sound("rainbow_rainbow");
    if (Item* a = Item::Swap_A.get()) {
        MoveTowardCamera(a, 1.0f);
        engine::Tween::DOScale(*a->transform(), 2.5f, 0.3f);
    }
    if (shown) {
        co_await engine::WaitForSeconds(0.5f);
        if (EffectManager* fx = EffectMgr(); fx != nullptr && r2) fx->BombBigEffect(r2->GetBoardPos());
        co_await engine::WaitForSeconds(0.5f);
        if (EffectManager* fx = EffectMgr(); fx != nullptr && r2) fx->RainbowX2Effect(r2->GetBoardPos());
    } else {
        co_await engine::WaitForSeconds(0.3f);
    }
    // The completion comes first, then the two swapped cells burst, then the rings. The Refs are
    // tested because the waits above may have outlived the cells.
    if (complete) complete();
    if (r1) r1->CombineBrust(ItemType::None);
    if (r2) r2->CombineBrust(ItemType::None);
    constexpr int kRings = 8;
    // Rings start at 1, so the centre itself is not hit here. At 0.1 s apart the 8 rings take 0.8
    // s, and the walk ends early if the centre cell goes away.
    for (int r = 1; r <= kRings && c; ++r) {
        HitRing(c.get(), r, ItemType::None, c->m_IsJamBoard);
        co_await engine::WaitForSeconds(0.1f);
    }
    if (MatchManager* mm = MatchMgr()) mm->SpecialEffect = false;
    co_await engine::NextFrame();
}
