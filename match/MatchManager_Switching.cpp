// The controller's swap: the player drags a piece onto an orthogonal neighbour. A pair of
// special pieces that combine flies together and bursts as a combination; otherwise the two
// pieces trade cells and the trade stays only when a run or a square now passes through
// either cell, else they slide back ("popup") and nothing is spent. A kept move runs the
// after-move block and starts the Matching step.
//
// Motion rule, once per frame until the progress reaches 1: speed grows by the time elapsed
// since the motion began times a factor (1 for the combination flight, 2 for the trade, 10
// for the slide back), progress is elapsed time times speed, and the positions follow a
// clamped linear interpolation; so the duration depends on the frame rate, not the distance.
//
// Decision of this build: only one swap moves at a time. A swap asked for while another is
// still moving is refused (logged): two trades in flight would both rewrite the same cells.
#include <algorithm>

#include "effects/EffectManager.h"
#include "match/BaseStep.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "pieces/JellyMon.h"
#include "pieces/LineCItem.h"
#include "pieces/LineXItem.h"
#include "pieces/LineYItem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr float kStartSpeed = 7.0f;
constexpr float kFactorCombine = 1.0f;
constexpr float kFactorTrade = 2.0f;
constexpr float kFactorBack = 10.0f;
// Depth lifts toward the camera (smaller z is nearer) of the moving pieces.
const engine::Vector3 kLiftFirst(0.0f, 0.0f, -0.3f);
const engine::Vector3 kLiftSecond(0.0f, 0.0f, -0.2f);
// The partner of a combination is pushed back (decider pressed) or forward by this much.
const engine::Vector3 kCombineNudge(0.0f, 0.0f, 0.1f);
// Line pieces of a run burst this much later than the rest.
constexpr float kLineBurstDelay = 0.1f;
}  // namespace

bool MatchManager::IsSwitching() const { return m_SwitchingRoutine.IsRunning(); }

void MatchManager::Switching(Item* A, Item* B) {
    if (A == nullptr || B == nullptr || A == B) return;
    if (IsSwitching()) {
        engine::Log::Warning("MatchManager.Switching: a swap is still moving; the new swap is refused");
        return;
    }
    // The abilities of a combination read the swapped pair here; the drag has set them
    // already, a caller without a drag (the headless player) has not.
    Item::Swap_A = A;
    Item::Swap_B = B;
    m_SwitchingRoutine = StartCoroutine(Co_Switching(engine::Ref<Item>(A), engine::Ref<Item>(B)));
}

engine::Co MatchManager::Co_SwitchMotion(engine::Ref<Item> first, engine::Vector3 fromFirst, engine::Vector3 toFirst,
                                         engine::Ref<Item> second, engine::Vector3 fromSecond,
                                         engine::Vector3 toSecond, float factor, bool pulse) {
    const float startTime = engine::Time::time();
    float speed = kStartSpeed;
    float distCovered = 0.0f;
    while (distCovered < 1.0f) {
        if (!first) co_return;
        const float elapsed = engine::Time::time() - startTime;
        speed += elapsed * factor;
        distCovered = elapsed * speed;
        first->transform()->SetPosition(engine::Vector3::Lerp(fromFirst, toFirst, distCovered));
        if (pulse) {
            const float s = std::max(1.5f - 0.5f * distCovered, 1.0f);
            first->transform()->localScale = engine::Vector3(s, s, s);
        }
        if (second) second->transform()->SetPosition(engine::Vector3::Lerp(fromSecond, toSecond, distCovered));
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Co MatchManager::Co_Switching(engine::Ref<Item> A, engine::Ref<Item> B) {
    Board* boardA = A->m_Board.get();
    Board* boardB = B->m_Board.get();
    if (boardA == nullptr || boardB == nullptr || !boardA->IsNowItemSwitch() || !boardB->IsNowItemSwitch()) co_return;

    SoundManager::Instance()->PlayEffect("blockchange", false, 1.0f);
    if (EffectManager* effects = EffectManager::Instance) {
        effects->SwitchEffect(A->transform()->position());
        effects->SwitchEffect(B->transform()->position());
    }
    const engine::Vector3 StartPos_A = boardA->GetBoardPos();
    const engine::Vector3 StartPos_B = boardB->GetBoardPos();
    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    const bool checkCombine_B = B->CheckCombine(A->m_ItemType);

    if (checkCombine_A || checkCombine_B) {
        // The pressed piece decides when both accept; its partner waits behind it.
        B->transform()->SetPosition(checkCombine_A ? StartPos_B + kCombineNudge : StartPos_B - kCombineNudge);
        co_await Co_SwitchMotion(A, StartPos_A + kLiftFirst, StartPos_B, nullptr, {}, {}, kFactorCombine, true);
        if (!A || !B) co_return;
        if (dynamic_cast<JellyMon*>(A.get()) != nullptr) A->transform()->SetPosition(StartPos_A);
        // The partner was only pushed back for the flight: a partner that never bursts (a
        // jelly monster) must not stay off its cell.
        if (checkCombine_A) B->transform()->SetPosition(StartPos_B);
        if (checkCombine_A) {
            boardA->CombineBrust(B->m_ItemType);
        } else {
            boardB->CombineBrust(A->m_ItemType);
        }
        A->m_BrustEffect = false;
        A->m_BrustArround = false;
        AfterMove();
        ComboPlus(false);
        SetStep(StepType::Matching);
        co_return;
    }

    // The trade: each cell holds the other piece while it is tested.
    boardA->m_Item = B;
    boardB->m_Item = A;
    const int matchesA = static_cast<int>(boardA->FindMatchesAround(2).size());
    const int matchesB = static_cast<int>(boardB->FindMatchesAround(2).size());
    co_await Co_SwitchMotion(A, StartPos_A + kLiftFirst, StartPos_B, B, StartPos_B + kLiftSecond, StartPos_A,
                             kFactorTrade, true);
    if (!A || !B) co_return;
    if (matchesA > 0 || matchesB > 0) {
        A->m_Board = boardB;
        B->m_Board = boardA;
        boardA->m_MatchingCheck = true;
        boardB->m_MatchingCheck = true;
        AfterMove();
        SetStep(StepType::Matching);
        co_return;
    }
    SoundManager::Instance()->PlayEffect("popup", false, 1.0f);
    boardA->m_Item = A;
    boardB->m_Item = B;
    co_await Co_SwitchMotion(A, StartPos_B + kLiftFirst, StartPos_A, B, StartPos_A + kLiftSecond, StartPos_B,
                             kFactorBack, false);
}

void MatchManager::AfterMove() {
    if (MissionManager* mission = MissionManager::Instance) {
        mission->MoveLimitApply();
        mission->MissionInterval();
    }
    if (ItemManager* items = ItemManager::Instance) {
        items->Donut_IntervalApply();
        items->Spiral_IntervalApply();
        items->TimeBomb_IntervalApply();
        items->Mystery_IntervalApply();
        items->Chameleon_IntervalApply();
        items->Key_IntervalApply();
    }
    if (SwitchingApply.HasHandlers()) SwitchingApply.Invoke();
    BaseStep::isItemStep = true;
}

void MatchManager::MatchBrust(const std::vector<Board*>& boards) {
    for (Board* cell : boards) {
        if (!cell->m_isMatchBrust) continue;
        cell->m_isMatchBrust = false;
        const Item* piece = cell->m_Item.get();
        const bool line = dynamic_cast<const LineXItem*>(piece) != nullptr ||
                          dynamic_cast<const LineYItem*>(piece) != nullptr ||
                          dynamic_cast<const LineCItem*>(piece) != nullptr;
        cell->Brust(false, line ? kLineBurstDelay : 0.0f, false, true, ItemType::None);
    }
}
