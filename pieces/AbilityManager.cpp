// The ability engine's frame (life cycle, pending hits, the swapped pair) and the line
// family: line shots, the line and cross pieces, line + line, cross + line and the starters
// of line/cross + butterfly.
#include "pieces/AbilityManager.h"

#include "effects/EffectManager.h"
#include "effects/LineEffect.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/S_TreePanel.h"
#include "pieces/SpiralItem.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"
#include "shell/stage/SoundManager.h"

namespace {
// Registers the reset during static initialisation, before any manager exists, so the counters can
// be cleared without an instance.
const int kAbilityReset = engine::StaticResets::Register("AbilityManager", [] { AbilityManager::ResetStatics(); });
}

void AbilityManager::ResetStatics() {
    (void)kAbilityReset;
    s_PendingHits = 0;
    // Holds from before the reset remember the old generation and no longer count down. Without
    // this, three surviving frames would take the fresh count from 0 to -3 and hide three later
    // hits.
    ++s_Generation;
}

int AbilityManager::PendingHits() { return s_PendingHits > 0 ? s_PendingHits : 0; }

void AbilityManager::Awake() { Instance = this; }

void AbilityManager::Start() {
    m_MatchMgr = MatchManager::Instance;
    m_EffectMgr = EffectManager::Instance;
}

void AbilityManager::OnDestroy() {
    // A newer manager may have taken over Instance already; only the current one may clear it.
    if (Instance == this) Instance = nullptr;
}

// Before Start has run, or when it found no manager, the scene's current instance is used instead.
MatchManager* AbilityManager::MatchMgr() const { return m_MatchMgr ? m_MatchMgr.get() : MatchManager::Instance; }

EffectManager* AbilityManager::EffectMgr() const { return m_EffectMgr ? m_EffectMgr.get() : EffectManager::Instance; }

void AbilityManager::Sound(const char* clip) { SoundManager::Instance()->PlayEffect(clip, false, 1.0f); }

// Null both when no piece is set and when the piece has no cell, so callers need a single check.
Board* AbilityManager::SwapCellA() { return Item::Swap_A ? Item::Swap_A->m_Board.get() : nullptr; }

Board* AbilityManager::SwapCellB() { return Item::Swap_B ? Item::Swap_B->m_Board.get() : nullptr; }

Board* AbilityManager::PartnerOf(const Board* board) {
    Board* a = SwapCellA();
    // For A's cell this gives B's. For every other board it gives A's, even for one that is in
    // neither place, so callers should pass a cell of the pair.
    return a != nullptr && a == board ? SwapCellB() : a;
}

void AbilityManager::MoveTowardCamera(Item* item, float by) {
    if (item == nullptr) return;
    engine::Vector3 pos = item->transform()->position();
    pos.z -= by;
    item->transform()->SetPosition(pos);
}

void AbilityManager::StopAllAbility() { StopAllCoroutines(); }

// ---- hits ----

void AbilityManager::RangeBrust(Board* cell, float delay, ItemType type) {
    if (cell == nullptr) return;
    if (delay > 0.0f) {
        StartCoroutine(Co_DelayedBrust(cell, delay, type));
    } else {
        // Without a delay the hit lands inside this call and needs no pending count.
        cell->Brust(true, 0.0f, true, false, type);
    }
}

engine::Co AbilityManager::Co_DelayedBrust(engine::Ref<Board> cell, float delay, ItemType type) {
    PendingHit hold;
    co_await engine::WaitForSeconds(delay);
    // The cell is tested again because it may have gone during the wait.
    if (cell) cell->Brust(true, 0.0f, true, false, type);
}

void AbilityManager::HitRing(Board* centre, int r, ItemType type, bool jam) {
    for (Board* cell : centre->GetBoardAround(r, true)) {
        cell->Brust(true, 0.0f, true, false, type);
        if (jam) cell->JamPanelCreate(0.0f, false, false);
    }
}

// ---- shots ----

namespace {
// A shot ends after the cell that holds a spiral piece or a tree block.
bool StopsShot(const Board* cell) {
    return dynamic_cast<const SpiralItem*>(cell->m_Item.get()) != nullptr || cell->GetPanel<S_TreePanel>() != nullptr;
}
}  // namespace

engine::Co AbilityManager::Shot_Dir(engine::Ref<Board> board, SQR_DIR dir, bool jam, float brustTime, ItemType type) {
    // A pause of 0 stays 0 and becomes one frame in Co_Lane, 0.08 stays 0.08 seconds, and -1
    // becomes 0.05.
    const float pause = brustTime == 0.0f ? 0.0f : (brustTime > 0.0f ? brustTime : SerialBrustDelay);
    return Co_Lane(board, dir, jam, type, pause, pause);
}

engine::Co AbilityManager::Co_Lane(engine::Ref<Board> board, SQR_DIR dir, bool jam, ItemType type, float firstPause,
                                   float pause) {
    // This comes before the hold, so a shot with no cell to start from, as beside the board's
    // edge, ends without being counted. The range check turns away values outside the eight
    // directions.
    if (!board || dir == SQR_DIR::NONE || static_cast<int>(dir) > static_cast<int>(SQR_DIR::BOTTOMRIGHT)) co_return;
    PendingHit hold;
    // The path is fixed when the shot starts.
    std::vector<engine::Ref<Board>> path;
    // The cells are kept as references and not as raw pointers because the path outlives many
    // frames; a cell that has gone ends the shot below.
    for (Board* cell : board->GetBoardDir(dir, 0)) path.emplace_back(cell);
    for (std::size_t i = 0; i < path.size(); ++i) {
        Board* cell = path[i].get();
        if (cell == nullptr) break;
        cell->Brust(true, 0.0f, true, false, type);
        // Tested after the hit, so the stopping cell is itself struck, but jam is not laid on it
        // and nothing behind it is reached.
        if (StopsShot(cell)) break;
        // The result replaces jam for the next cell, so what happens on one cell decides whether
        // the rest of the path still gets it.
        jam = cell->JamPanelCreateCountinue(jam);
        // Leaving here skips the wait after the last cell, so the hold is released with the last
        // hit. Four cells at 0.05 are hit at about 0, 0.05, 0.10 and 0.15 seconds, and the shot
        // ends there.
        if (i + 1 == path.size()) break;
        const float wait = i == 0 ? firstPause : pause;
        if (wait <= 0.0f) {
            co_await engine::NextFrame();
        } else {
            co_await engine::WaitForSeconds(wait);
        }
    }
}

// ---- line and cross pieces ----

void AbilityManager::Ability_LineX(Board* board, ColorType color) { StartCoroutine(Co_Ability_LineX(board, color)); }

void AbilityManager::Ability_LineY(Board* board, ColorType color) { StartCoroutine(Co_Ability_LineY(board, color)); }

void AbilityManager::Ability_Cross(Board* board, ColorType color) { StartCoroutine(Co_Ability_Cross(board, color)); }

engine::Co AbilityManager::Co_Ability_LineX(engine::Ref<Board> board, ColorType color) {
    return Co_Line(board, color, false);
}

engine::Co AbilityManager::Co_Ability_LineY(engine::Ref<Board> board, ColorType color) {
    return Co_Line(board, color, true);
}

engine::Co AbilityManager::Co_Line(engine::Ref<Board> board, ColorType color, bool vertical) {
    if (!board) co_return;
    PendingHit hold;
    // Without an effect manager or a free line effect only the picture is lost; the shots below
    // still run.
    if (EffectManager* fx = EffectMgr()) {
        if (LineEffect* line = fx->GetLineEffect()) {
            if (vertical) {
                line->LineYEffect(board->GetBoardPos(), color);
            } else {
                line->LineXEffect(board->GetBoardPos(), color);
            }
        }
    }
    Sound("line");
    const bool jam = board->m_IsJamBoard;
    const ItemType kind = vertical ? ItemType::Line_Y : ItemType::Line_X;
    // Both shots start at the neighbours, so the source cell is not hit again. Each is a sequence
    // of its own and runs on after this one ends.
    StartCoroutine(Shot_Dir(vertical ? board->Top() : board->Left(), vertical ? SQR_DIR::TOP : SQR_DIR::LEFT, jam,
                            -1.0f, kind));
    StartCoroutine(Shot_Dir(vertical ? board->Bottom() : board->Right(), vertical ? SQR_DIR::BOTTOM : SQR_DIR::RIGHT,
                            jam, -1.0f, kind));
    // Keeps this sequence's hold for one more frame while the shots take over with their own
    // holds.
    co_await engine::NextFrame();
}

engine::Co AbilityManager::Co_Ability_Cross(engine::Ref<Board> board, ColorType color) {
    if (!board) co_return;
    PendingHit hold;
    if (EffectManager* fx = EffectMgr()) {
        if (LineEffect* line = fx->GetLineEffect()) line->LineCEffect(board->GetBoardPos(), color, false);
    }
    Sound("line");
    const bool jam = board->m_IsJamBoard;
    constexpr float kCrossPause = 0.08f;
    // The four diagonals run independently, so one that meets a tree block stops alone. All of
    // them start with the jam state read above.
    StartCoroutine(Shot_Dir(board->TopLeft(), SQR_DIR::TOPLEFT, jam, kCrossPause, ItemType::Line_C));
    StartCoroutine(Shot_Dir(board->TopRight(), SQR_DIR::TOPRIGHT, jam, kCrossPause, ItemType::Line_C));
    StartCoroutine(Shot_Dir(board->BottomLeft(), SQR_DIR::BOTTOMLEFT, jam, kCrossPause, ItemType::Line_C));
    StartCoroutine(Shot_Dir(board->BottomRight(), SQR_DIR::BOTTOMRIGHT, jam, kCrossPause, ItemType::Line_C));
    co_await engine::NextFrame();
}

// ---- line + line, cross + line ----

void AbilityManager::StartPairLines(bool cross) {
    Board* a = SwapCellA();
    Board* b = SwapCellB();
    if (a == nullptr || b == nullptr) {
        engine::Log::Warning("AbilityManager: a line combination without a swapped pair");
        return;
    }
    // Both cells burst before the lines start. The lines then leave from b and skip b itself,
    // while a, being its neighbour, can still lie on one of their paths.
    a->CombineBrust(ItemType::None);
    b->CombineBrust(ItemType::None);
    const ColorType c = b->m_Item ? b->m_Item->m_Color : ColorType::None;
    StartCoroutine(Co_Ability_LineX(b, c));
    StartCoroutine(Co_Ability_LineY(b, c));
    if (cross) StartCoroutine(Co_Ability_Cross(b, c));
}

void AbilityManager::Ability_LineLine() { StartCoroutine(Co_Ability_LineLine()); }

engine::Co AbilityManager::Co_Ability_LineLine() {
    // Covers the start of the pair's lines, so the count does not rest on the new sequences alone
    // in this frame.
    PendingHit hold;
    StartPairLines(false);
    co_await engine::NextFrame();
}

void AbilityManager::Ability_CrossLine() { StartCoroutine(Co_Ability_CrossLine()); }

engine::Co AbilityManager::Co_Ability_CrossLine() {
    PendingHit hold;
    StartPairLines(true);
    co_await engine::NextFrame();
}

// ---- line/cross + butterfly ----

void AbilityManager::LineButterfly(ItemType lineKind) {
    Board* a = SwapCellA();
    Board* b = SwapCellB();
    if (a == nullptr || b == nullptr) {
        engine::Log::Warning("AbilityManager: a butterfly combination without a swapped pair");
        return;
    }
    // The player may have dragged either piece. If A holds lineKind it is the line, otherwise B is
    // taken to be: with a butterfly in A and Line_X in B, line is b and butterfly is a.
    Board* line = a->m_Item && a->m_Item->m_ItemType == lineKind ? a : b;
    Board* butterfly = line == a ? b : a;
    // The colour is read before the bursts, so it does not depend on what they leave in the cell.
    const ColorType color = butterfly->m_Item ? butterfly->m_Item->m_Color : ColorType::None;
    line->CombineBrust(ItemType::None);
    butterfly->CombineBrust(ItemType::None);
    // The flight leaves from B's cell whichever piece was the butterfly, and lineKind is the blast
    // it carries to its target.
    Ability_Butterfly(b, color, lineKind);
}

void AbilityManager::Ability_LineXButterfly() { LineButterfly(ItemType::Line_X); }

void AbilityManager::Ability_LineYButterfly() { LineButterfly(ItemType::Line_Y); }

void AbilityManager::Ability_CrossButterfly() { LineButterfly(ItemType::Line_C); }
