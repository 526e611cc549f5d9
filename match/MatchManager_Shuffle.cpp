// The match controller's services around the idle board: the move search (is there a swap
// that makes a line of three or a combination?), the reshuffle that recolours the plain
// pieces when there is none (instant at set-up, animated in play, at most ShuffleLimit
// passes before the stage fails), the hint that pulses one possible move, the focus that
// pulses the cells a stage marks at its start, and the replay of the drop arrows.
//
// The searches reuse the controller's lists bds, li_board_x and li_board_y and the cells'
// match lists: a returned list is valid only until the next search.
//
// Decision of this build: recolouring one piece stops after MaxRecolourTries draws even when
// its surroundings still match (too few colours in play); the pass then goes on, and the
// move search decides whether another pass is needed.
#include <string>

#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "pieces/NormalItem.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
// The pulse of the hint and the focus.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.7f;
// The animated reshuffle: pieces shrink, change, grow back.
constexpr float kShuffleScaleTime = 0.5f;
// From this stage on, the drop arrows replay.
constexpr int kLastStageWithoutArrows = 30;

// The cast also accepts classes derived from NormalItem. The existence test comes first, so m_Item
// is looked at only on a cell that reports a piece.
bool IsPlainPiece(const Board* cell) {
    return cell->IsItemExist() && dynamic_cast<const NormalItem*>(cell->m_Item.get()) != nullptr;
}

bool NeverHinted(const Item* item) {
    return item->m_ItemType == ItemType::Rainbow || item->m_ItemType == ItemType::Ghost;
}

// The pulse grows to 1.3 in 0.7 s and returns in another 0.7 s, without end. The caller has to
// keep the returned tween, because StopPulse needs it to end the pulse.
engine::Tween StartPulse(Item* item) {
    engine::Tween pulse = engine::Tween::DOScale(*item->transform(), kPulseScale, kPulseTime);
    pulse.SetLoops(-1, engine::LoopType::Yoyo);
    return pulse;
}

// Only the pulse stops: a burst that has begun on the piece keeps its own animation.
void StopPulse(Item* item, engine::Tween& pulse) {
    pulse.Kill(false);
    // A killed pulse can leave the piece at any scale between 1 and 1.3, so the scale is put back
    // by hand. The item is null when the piece has gone while its pulse was still listed.
    if (item != nullptr) item->transform()->localScale = engine::Vector3::one();
}
}  // namespace

// ---- move search ----

bool MatchManager::ShufflingCheck() {
    // True means that no move exists and a reshuffle is needed. The search ends at the first cell
    // that has a move.
    for (Board* cell : m_ListBoard) {
        if (!GetCanSwitching(cell).empty()) return false;
    }
    return true;
}

// Gives the neighbours this cell can be swapped with. Swaps that make a line come first;
// combinations are looked for only when there is no such swap, so a non-empty answer holds one
// sort or the other.
std::vector<Board*> MatchManager::GetCanSwitching(Board* bd) {
    std::vector<Board*> list;
    if (bd == nullptr || !bd->IsNowItemSwitch()) return list;
    if (bd->IsNowItemMatch()) {
        const ColorType c = bd->m_Item->m_Color;
        // The excluded direction points from the target back to bd. The piece leaves bd in the
        // swap, so counting it there would count it twice: a piece moved up into Top() must not
        // find itself below, hence BOTTOM.
        if (IsPossibleMatch(bd->Top(), c, SQR_DIR::BOTTOM)) list.push_back(bd->Top());
        if (IsPossibleMatch(bd->Bottom(), c, SQR_DIR::TOP)) list.push_back(bd->Bottom());
        if (IsPossibleMatch(bd->Left(), c, SQR_DIR::RIGHT)) list.push_back(bd->Left());
        if (IsPossibleMatch(bd->Right(), c, SQR_DIR::LEFT)) list.push_back(bd->Right());
    }
    if (list.empty()) {
        for (Board* nb : {bd->Top(), bd->Bottom(), bd->Left(), bd->Right()}) {
            if (IsPossibleCombin(bd, nb)) list.push_back(nb);
        }
    }
    return list;
}

bool MatchManager::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    if (bd == nullptr || !bd->IsNowItemSwitch()) return false;
    std::vector<Board*> h;
    if (exception != SQR_DIR::LEFT) bd->FindMatches_Dir_Recursive(color, h, SQR_DIR::LEFT);
    if (exception != SQR_DIR::RIGHT) bd->FindMatches_Dir_Recursive(color, h, SQR_DIR::RIGHT);
    // The moved piece itself is not in the list, so two neighbours of its colour make a line of
    // three. Row and column are counted apart: one match to the left and one above form a corner,
    // not a line.
    if (h.size() > 1) return true;
    std::vector<Board*> v;
    if (exception != SQR_DIR::TOP) bd->FindMatches_Dir_Recursive(color, v, SQR_DIR::TOP);
    if (exception != SQR_DIR::BOTTOM) bd->FindMatches_Dir_Recursive(color, v, SQR_DIR::BOTTOM);
    return v.size() > 1;
}

bool MatchManager::IsPossibleCombin(Board* a, Board* b) {
    if (a == nullptr || b == nullptr || !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) return false;
    // Both pieces are asked, because a combination may be known to only one of the two.
    return a->m_Item->CheckCombine(b->m_Item->m_ItemType) || b->m_Item->CheckCombine(a->m_Item->m_ItemType);
}

// ---- reshuffle ----

void MatchManager::RecolourPass() {
    // Cells are recoloured in list order, each judged against the colours around it at that
    // moment, so later cells take the new colours of earlier ones into account. Special pieces
    // keep their colour.
    for (Board* cell : m_ListBoard) {
        if (!IsPlainPiece(cell)) continue;
        Item* piece = cell->m_Item.get();
        for (int tries = 0; tries < MaxRecolourTries; ++tries) {
            piece->SetColorRandomOther();
            if (cell->FindMatchesAround(2).empty()) break;
        }
    }
}

// The set-up's reshuffle runs within one call, with no animation and no waiting. A board that
// already has a move is left untouched.
void MatchManager::start_Shuffling() {
    if (!ShufflingCheck()) return;
    int tries = 0;
    while (true) {
        RecolourPass();
        if (tries > ShuffleLimit - 1) break;
        tries += 1;
        if (ShufflingCheck()) continue;
        if (tries < ShuffleLimit) return;
        break;
    }
    ShufflingFailed();
}

void MatchManager::ShufflingFailed() {
    // The reason is stored before the step changes, so it is already in place when the Fail step
    // begins.
    if (MissionManager* mission = MissionManager::Instance) mission->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

// Only starts the tweens and returns at once. The caller has to wait kShuffleScaleTime before it
// relies on the new scale.
void MatchManager::ScalePlainPieces(float scale) {
    for (Board* cell : m_ListBoard) {
        if (IsPlainPiece(cell)) engine::Tween::DOScale(*cell->m_Item->transform(), scale, kShuffleScaleTime);
    }
}

// The pieces change colour while they are shrunk to nothing, so the player sees only the shrinking
// and the growing. All recolour passes run between the two waits without a pause of their own; the
// two waits of 0.5 s take one second together. Play resumes only after the pieces have grown back.
engine::Co MatchManager::Co_Shuffling() {
    int tryCount = 0;
    if (m_UIMgr) m_UIMgr->ShufflingText();
    ScalePlainPieces(0.0f);
    SoundManager::Instance()->PlayEffect("shuffle", false, 1.0f);
    co_await engine::WaitForSeconds(kShuffleScaleTime);
    bool noMove = true;
    do {
        RecolourPass();
        noMove = ShufflingCheck();
        if (tryCount > ShuffleLimit - 1) break;
        tryCount += 1;
    } while (noMove);
    ScalePlainPieces(1.0f);
    co_await engine::WaitForSeconds(kShuffleScaleTime);
    if (tryCount >= ShuffleLimit) {
        ShufflingFailed();
    } else {
        SetMatchState(MatchState::Playing);
    }
}

void MatchManager::Shuffling() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_Shuffling());
}

// ---- hint ----

void MatchManager::HintOffer() {
    if (m_HintOffer) return;
    // This is a reference to bds, not a copy, so no other move search may run before the loop
    // below is done.
    const std::vector<Board*>& cells = GetHintBoard();
    if (cells.empty()) return;
    for (Board* cell : cells) {
        Item* piece = cell->m_Item.get();
        if (piece == nullptr || NeverHinted(piece)) continue;
        // m_HintPulse and List_HintItem grow together: entry i of one belongs to entry i of the
        // other, and HintInit relies on that when it stops the pulses.
        m_HintPulse.push_back(StartPulse(piece));
        List_HintItem.emplace_back(piece);
    }
    m_HintOffer = true;
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_StopHint());
}

void MatchManager::HintInit() {
    m_HintOffer = false;
    for (std::size_t i = 0; i < List_HintItem.size(); ++i) {
        Item* piece = List_HintItem[i].get();
        if (piece != nullptr && NeverHinted(piece)) continue;
        if (i < m_HintPulse.size()) StopPulse(piece, m_HintPulse[i]);
    }
    List_HintItem.clear();
    m_HintPulse.clear();
}

// Ties the hint to the idle board: it pulses while the step is Wait and ends in the first frame
// that finds another step.
engine::Co MatchManager::Co_StopHint() {
    if (List_HintItem.empty()) {
        engine::Log::Error("대박, 셔플링를 먼저 했는데 힌트가 없는 경우가 발생??");
        co_return;
    }
    while (m_StepType == StepType::Wait) co_await engine::NextFrame();
    HintInit();
}

// Picks one move to show. The cells are scanned from the end of the list, and the first swap that
// makes a line wins. The answer holds the pieces of that line and, last, the piece that has to
// move; for a combination it holds the two pieces.
const std::vector<Board*>& MatchManager::GetHintBoard() {
    bds.clear();
    for (int i = static_cast<int>(m_ListBoard.size()) - 1; i >= 0; --i) {
        Board* cell = m_ListBoard[static_cast<std::size_t>(i)];
        if (!cell->IsNowItemSwitch() || !cell->IsNowItemMatch()) continue;
        const ColorType c = cell->m_Item->m_Color;
        const std::pair<Board*, SQR_DIR> sides[] = {
            {cell->Top(), SQR_DIR::BOTTOM}, {cell->Left(), SQR_DIR::RIGHT},
            {cell->Bottom(), SQR_DIR::TOP}, {cell->Right(), SQR_DIR::LEFT}};
        for (const auto& [nb, exception] : sides) {
            // The line is the shared li_board_x, which the next call clears, so its cells are
            // copied into bds straight away.
            const std::vector<Board*>& line = GetPossibleMatch(nb, c, exception);
            bds.insert(bds.end(), line.begin(), line.end());
            if (!bds.empty()) break;
        }
        if (!bds.empty()) {
            bds.push_back(cell);
            return bds;
        }
    }
    // Combinations are considered only after the whole board has offered no line.
    for (int i = static_cast<int>(m_ListBoard.size()) - 1; i >= 0; --i) {
        Board* cell = m_ListBoard[static_cast<std::size_t>(i)];
        if (!cell->IsNowItemSwitch()) continue;
        for (Board* nb : {cell->Top(), cell->Bottom(), cell->Left(), cell->Right()}) {
            if (IsPossibleCombin(cell, nb)) {
                bds.push_back(cell);
                bds.push_back(nb);
                return bds;
            }
        }
    }
    return bds;
}

const std::vector<Board*>& MatchManager::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    li_board_x.clear();
    li_board_y.clear();
    if (bd == nullptr || !bd->IsNowItemSwitch()) return li_board_x;
    if (exception != SQR_DIR::LEFT) bd->FindMatches_Dir_Recursive(color, li_board_x, SQR_DIR::LEFT);
    if (exception != SQR_DIR::RIGHT) bd->FindMatches_Dir_Recursive(color, li_board_x, SQR_DIR::RIGHT);
    // A single neighbour in the row is no line and must not pulse along with a valid column. When
    // both directions have two or more, they are joined: two in the row and two in the column give
    // four cells.
    if (li_board_x.size() <= 1) li_board_x.clear();
    if (exception != SQR_DIR::TOP) bd->FindMatches_Dir_Recursive(color, li_board_y, SQR_DIR::TOP);
    if (exception != SQR_DIR::BOTTOM) bd->FindMatches_Dir_Recursive(color, li_board_y, SQR_DIR::BOTTOM);
    if (li_board_y.size() > 1) li_board_x.insert(li_board_x.end(), li_board_y.begin(), li_board_y.end());
    return li_board_x;
}

// ---- focus ----

void MatchManager::FocusShow() {
    // Without marked cells nothing starts and m_IsFocus stays as it is. Indexes outside the board
    // and cells without a piece are passed over.
    if (!m_CSD || m_CSD->focus.empty()) return;
    m_IsFocus = true;
    for (int index : m_CSD->focus) {
        if (index < 0 || index >= static_cast<int>(m_ListBoard.size())) continue;
        Item* piece = m_ListBoard[static_cast<std::size_t>(index)]->m_Item.get();
        if (piece != nullptr) List_FocusItem.emplace_back(piece);
    }
    m_FocusPulse.clear();
    // The pulses are built from the item list in its own order, so both lists share their indexes
    // for FocusInit.
    for (const engine::Ref<Item>& ref : List_FocusItem) m_FocusPulse.push_back(StartPulse(ref.get()));
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_StopFocus());
}

void MatchManager::FocusInit() {
    m_IsFocus = false;
    for (std::size_t i = 0; i < List_FocusItem.size() && i < m_FocusPulse.size(); ++i) {
        StopPulse(List_FocusItem[i].get(), m_FocusPulse[i]);
    }
    List_FocusItem.clear();
    m_FocusPulse.clear();
}

engine::Co MatchManager::Co_StopFocus() {
    if (List_FocusItem.empty()) co_return;
    while (m_StepType == StepType::Wait) co_await engine::NextFrame();
    FocusInit();
}

// ---- arrows and board queries ----

void MatchManager::ShowGravity() {
    // Stage 30 still shows no arrows; stage 31 is the first that does.
    if (m_StageIndex <= kLastStageWithoutArrows) return;
    for (Board* cell : m_ListDropHead) {
        if (GravityDisplayer* arrow = cell->gameObject()->GetComponentInChildren<GravityDisplayer>(true)) arrow->Play();
    }
}

// Returns a list of its own, in board order, so unlike the move search's shared lists it stays
// valid after further searches. The tests on panel and piece come before isKind, which therefore
// gets no null item.
std::vector<Board*> MatchManager::GetItemBoardsWhere(const std::function<bool(const Item*)>& isKind) const {
    std::vector<Board*> list;
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelItemExist() && cell->IsPanelItemBrust() && cell->m_Item && isKind(cell->m_Item.get())) {
            list.push_back(cell);
        }
    }
    return list;
}
