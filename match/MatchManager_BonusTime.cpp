// The end of a stage and the gift pieces of the match controller.
//
// Bonus time rewards a cleared stage: each move left becomes a bonus bomb or bonus cross on
// a random plain piece (0.15 s apart, the HUD's moves counting down), then every special
// piece left on the board bursts, one after another, each followed by the board settling,
// and the phase becomes GameClear. The HUD's skip button ends bonus time at once and pays an
// estimated bonus instead. The clear (and the fail popups) record the play in the stage's
// saved record and send the end-of-play analytics. A granted continue and the advertisement
// gift box put special pieces on the board; the closing of the goal popup starts play.
//
// Decisions of this build:
// - Moves left that can find no plain piece wait for the burst-all pass to make room; when
//   the settled board has neither a plain piece nor a special piece left, nothing can ever
//   give them one, so the remaining moves are dropped (logged) instead of waiting for ever.
// - The skip's estimate takes the logarithm of the cell count only when there are cells
//   (no logarithm of zero), sums in 64 bits and keeps the score within the integer range.
// - The skip is taken once: it marks _isOnSkip, so a second press (or one after the clear)
//   does nothing, and the stopped bonus-time sequence could never switch the phase again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/ChameleonItem.h"
#include "pieces/Item.h"
#include "pieces/MysteryItem.h"
#include "pieces/NormalItem.h"
#include "pieces/TimeBombItem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
constexpr float kBannerPause = 0.6f;
constexpr float kBetweenPieces = 0.15f;
constexpr float kNoMovePause = 1.0f;
constexpr float kChangeFlash = 0.1f;
// Out of 10 draws, the ones up to this make a bonus bomb; the rest a bonus cross.
constexpr int kBonusBombDraws = 2;
// The skip's estimate: per move left, per cell with a background, per random step.
constexpr std::int64_t kSkipPerMove = 310;
constexpr std::int64_t kSkipPerCell = 10;
constexpr std::int64_t kSkipPerStep = 60;
constexpr int kSkipSteps = 4;
// Booster use counts of the HUD.
constexpr int kBoosterKinds = 3;
constexpr int kStarStage = 10;

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// ---- bonus time ----

engine::Co MatchManager::Co_BonusTime() {
    int remain = m_CSD ? m_CSD->limit_Move : 0;
    if (remain <= 0) {
        co_await engine::WaitForSeconds(kNoMovePause);
    } else {
        SoundManager* sound = SoundManager::Instance();
        sound->PlayEffect("bonus_time", false, 1.0f);
        sound->StopBGM(false, 0.5f);
        if (UI_ThreeMatch* hud = HUD()) hud->BonusTime();
        co_await engine::WaitForSeconds(kBannerPause);
        SoundManager::Instance()->PlayBGM("clear_bgm", true, true, 1.0f);

        while (remain > 0) {
            if (Board* cell = GetNormalItemBoard()) {
                remain -= 1;
                if (MissionManager* mission = MissionManager::Instance) mission->ApplyOfBonusTime(remain);
                StartCoroutine(CreateBonusItem(cell, false));
                co_await engine::WaitForSeconds(kBetweenPieces);
                continue;
            }
            if (GetSpecialItem() == nullptr) {
                // Nothing to burst for room: once the board has settled, look once more.
                co_await engine::WaitUntil([this] { return CreateCnt == 0 && m_StepType == StepType::Clear; });
                if (GetNormalItemBoard() == nullptr && GetSpecialItem() == nullptr) {
                    engine::Log::Info("BonusTime: no plain piece left for " + std::to_string(remain) +
                                      " remaining moves; they give no bonus piece");
                    break;
                }
                continue;
            }
            _routine = StartCoroutine(Co_AllBrustSpecialPiece());
            co_await _routine;
        }
    }
    _routine = StartCoroutine(Co_AllBrustSpecialPiece());
    co_await _routine;
    if (!_isOnSkip) SetMatchState(MatchState::GameClear);
}

engine::Co MatchManager::CreateBonusItem(engine::Ref<Board> board, bool truckbonus) {
    CreateCnt += 1;
    SoundManager::Instance()->PlayEffect("move_make", false, 1.0f);
    if (UI_ThreeMatch* hud = HUD()) {
        co_await hud->Co_BonusTimeEffect(board, truckbonus);
    } else {
        co_await engine::NextFrame();
    }
    if (board) {
        if (EffectManager* effects = EffectManager::Instance) {
            effects->ItemChangeEffect(board->GetBoardPos());
            effects->PounderEffect(board->GetBoardPos(), ColorType::None);
        }
    }
    co_await engine::WaitForSeconds(kChangeFlash);
    const int r = engine::Random::Range(0, 10);
    const ItemType kind = r <= kBonusBombDraws ? ItemType::BonusBomb : ItemType::BonusCross;
    if (board) board->GenItem(kind, ColorType::None, 0, false, true, false);
    CreateCnt -= 1;
}

engine::Co MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0) co_await engine::WaitForEndOfFrame();
    Board* cell = GetSpecialItem();
    while (cell != nullptr) {
        cell->Brust(false, 0.0f, true, true, ItemType::None);
        SetStep(StepType::Matching);
        co_await engine::WaitForSeconds(kBetweenPieces);
        cell = GetSpecialItem();
        if (cell != nullptr) continue;
        // The board settles (and the goal check runs) before the last look.
        co_await engine::WaitUntil([this] { return m_StepType == StepType::Clear; });
        cell = GetSpecialItem();
    }
}

Board* MatchManager::GetSpecialItem() const {
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelItemExist() && cell->IsPanelItemBrust() && !cell->m_ItemBrusting && cell->m_Item &&
            cell->m_Item->BurstsInBonusTime()) {
            return cell;
        }
    }
    return nullptr;
}

Board* MatchManager::GetNormalItemBoard() const {
    const std::vector<Board*> cells = GetItemBoards<NormalItem>();
    if (cells.empty()) return nullptr;
    return cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
}

std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) const {
    std::vector<Board*> candidates;
    for (Board* cell : GetItemBoards<NormalItem>()) {
        if (!cell->m_ItemBrusting && !cell->m_DropAnim) candidates.push_back(cell);
    }
    std::vector<Board*> chosen;
    while (static_cast<int>(chosen.size()) < cnt && !candidates.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        chosen.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return chosen;
}

// ---- the skip ----

void MatchManager::SkipBonusTime() {
    if (m_MatchState != MatchState::BonusTime || _isOnSkip) {
        engine::Log::Warning("MatchManager.SkipBonusTime: no bonus time to skip");
        return;
    }
    _isOnSkip = true;
    if (AbilityManager::Instance != nullptr) AbilityManager::Instance->StopAllAbility();
    StartCoroutine(Co_SkipBonusTime());
}

engine::Co MatchManager::Co_SkipBonusTime() {
    if (BonusTimeIEnumerator.IsRunning()) StopCoroutine(BonusTimeIEnumerator);
    if (_routine.IsRunning()) StopCoroutine(_routine);
    SetStep(StepType::Clear);
    co_await engine::WaitForEndOfFrame();
    const int cells = static_cast<int>(
        std::count_if(m_ListBoard.begin(), m_ListBoard.end(), [](const Board* cell) { return cell->m_DefaultPanel; }));
    const int moves = _ClearNowMoveCount;
    engine::Log::Info("RemainMoveCount: " + std::to_string(moves));
    const int r = moves > 0 ? engine::Random::Range(0, kSkipSteps) : 0;
    GameScore = engine::Mathf::ClampToInt(static_cast<std::int64_t>(_ClearNowScore) + SkipBonusScore(moves, cells, r));
    SetMatchState(MatchState::GameClear);
}

int MatchManager::SkipBonusScore(int moves, int cells, int r) {
    if (moves <= 0) return 0;
    // ln(0) is no number: without cells the logarithm term is left out.
    const double logTerm = cells > 0 ? 10.0 * static_cast<double>(r) * std::log(static_cast<double>(cells)) : 0.0;
    const std::int64_t total = kSkipPerMove * moves + kSkipPerCell * cells + kSkipPerStep * r +
                               static_cast<std::int64_t>(std::trunc(logTerm));
    return engine::Mathf::ClampToInt(total);
}

// ---- analytics and the stage's record ----

void MatchManager::Anlytics_BonusTime() {
    Analytics::Instance()->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::move,
                                          m_CSD ? m_CSD->limit_Move : 0, m_StageIndex);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    GameRoot* game = m_GameMgr != nullptr ? m_GameMgr : GameRoot::Instance;
    if (game == nullptr) {
        engine::Log::Error("MatchManager.Analytics_GameEnd: no game manager, the play is not recorded");
        return;
    }
    GameData& data = game->m_GameData;
    Analytics* analytics = Analytics::Instance();
    data.SSD_TotalPlayCnt_Plus(m_StageIndex);
    analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "play", m_StageIndex);
    if (isClear) {
        const int clears = data.SSD_TotalClearCnt_Plus(m_StageIndex);
        analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "clear", m_StageIndex);
        analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::score, GameScore, m_StageIndex);
        int stars = 1;
        if (m_CSD && GameScore >= m_CSD->scoreStar2) stars += 1;
        if (m_CSD && GameScore >= m_CSD->scoreStar3) stars += 1;
        analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::star, stars, m_StageIndex);
        if (clears == 1) {
            analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "clearcount", m_StageIndex);
            analytics->logEvent(FB_EVENT_NAME::STAGE_LEVEL,
                                data.GamePlayFirst ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, "clear",
                                m_StageIndex);
        }
        if (m_StageIndex == kStarStage) {
            analytics->logEvent(FB_EVENT_NAME::STAGE_10_CLEAR, FB_EVENT_PARAM_NAME::user, "check", m_StageIndex);
        }
    } else {
        data.SSD_TotalFailCnt_Plus(m_StageIndex);
        analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "fail", m_StageIndex);
    }
    int used = 0;
    if (UI_ThreeMatch* hud = HUD()) {
        for (int i = 0; i < kBoosterKinds; ++i) used += hud->CashUseCnt[static_cast<std::size_t>(i)];
    }
    if (used > 0) analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::useitem, used, m_StageIndex);
}

// ---- continue and gift pieces ----

void MatchManager::Continue_BonusItem(int continueType, std::function<void()> complete) {
    StartCoroutine(Co_Continue_BonusItem(continueType, std::move(complete)));
}

engine::Co MatchManager::Co_Continue_BonusItem(int continueType, std::function<void()> complete) {
    if (continueType > 0) {
        if (Board* cell = GetNormalItemBoard()) co_await Co_CreateSpecailItem(cell, ItemType::Bomb, ColorType::Rnd);
        if (continueType > 1) {
            if (Board* cell = GetNormalItemBoard()) {
                co_await Co_CreateSpecailItem(cell, ItemType::Rainbow, ColorType::None);
            }
        }
    }
    if (complete) complete();
}

engine::Co MatchManager::Co_CreateSpecailItem(engine::Ref<Board> board, ItemType type, ColorType color) {
    if (!board) co_return;
    if (EffectManager* effects = EffectManager::Instance) effects->ItemChangeEffect(board->GetBoardPos());
    co_await engine::WaitForSeconds(kChangeFlash);
    if (!board) co_return;
    SoundManager::Instance()->PlayEffect("tm", false, 1.0f);
    board->GenItem(type, color, 0, false, false, false);
    board->m_MatchingCheck = true;
}

void MatchManager::AD_BonusItem(std::function<void(std::vector<engine::Vector3>)> complete, float delay,
                                std::vector<ItemType> types, std::vector<ColorType> colors) {
    StartCoroutine(Co_AD_BonusItem(std::move(complete), delay, std::move(types), std::move(colors)));
}

engine::Co MatchManager::Co_AD_BonusItem(std::function<void(std::vector<engine::Vector3>)> complete, float delay,
                                         std::vector<ItemType> types, std::vector<ColorType> colors) {
    constexpr int kLevels = 5;
    std::vector<Board*> focus;
    if (m_CSD) {
        for (const std::int32_t index : m_CSD->focus) {
            if (index < 0 || index >= static_cast<int>(m_ListBoard.size())) continue;
            Board* cell = m_ListBoard[static_cast<std::size_t>(index)];
            if (cell->IsItemExist()) focus.push_back(cell);
        }
    }
    if (colors.size() < types.size()) {
        engine::Log::Error("MatchManager.AD_BonusItem: " + std::to_string(types.size()) + " pieces but " +
                           std::to_string(colors.size()) + " colours; the missing ones are random");
        colors.resize(types.size(), ColorType::Rnd);
    }
    // The cell chosen for each piece (null: none found).
    std::vector<engine::Ref<Board>> chosen(types.size());
    std::vector<Board*> taken;
    std::vector<engine::Vector3> positions;
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (int level = 0; level < kLevels; ++level) {
            std::vector<Board*> candidates = GetBoardByStep(level);
            std::erase_if(candidates, [&](Board* cell) { return Contains(focus, cell) || Contains(taken, cell); });
            if (candidates.empty()) continue;
            Board* cell = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            chosen[i] = cell;
            taken.push_back(cell);
            positions.push_back(cell->GetBoardPos());
            break;
        }
        if (!chosen[i]) engine::Log::Error("GetItemBoard is NULL. Can NOT Add AdBonus.");
    }
    if (complete) complete(positions);
    co_await engine::WaitForSeconds(delay);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (chosen[i]) co_await Co_CreateSpecailItem(chosen[i], types[i], colors[i]);
    }
    SetStep(StepType::Matching);
}

std::vector<Board*> MatchManager::GetBoardByStep(int level) const {
    if (level <= 0) return GetItemBoards<NormalItem>();
    std::vector<ItemType> kinds = {ItemType::Normal, ItemType::Chameleon, ItemType::Mystery, ItemType::TimeBomb,
                                   ItemType::Normal};
    const MissionManager* mission = MissionManager::Instance;
    if (mission != nullptr && std::any_of(mission->List_MsInfo_PC.begin(), mission->List_MsInfo_PC.end(),
                                          [](const MissionInfo& goal) { return goal.kind == MissionKind::TimeBomb; })) {
        std::erase(kinds, ItemType::TimeBomb);
    }
    const ItemType kind = kinds[static_cast<std::size_t>(std::min(level, static_cast<int>(kinds.size()) - 1))];
    switch (kind) {
        case ItemType::Chameleon: return GetItemBoards<ChameleonItem>();
        case ItemType::Mystery: return GetItemBoards<MysteryItem>();
        case ItemType::TimeBomb: return GetItemBoards<TimeBombItem>();
        default: return GetItemBoards<NormalItem>();
    }
}

// ---- the start of play ----

void MatchManager::TutorialCheck() {
    if (!Board::List_Seed.empty()) {
        Board::List_Seed.clear();
        Board::isTutorialSeed = false;
    }
    if (m_DataSet == 0) {
        if (TutorialManager* tutorial = TutorialManager::Instance) {
            tutorial->Tutorial_Stage_Init();
            tutorial->Tutorial_Start(m_StageIndex, 0, 10);
        }
    }
    SetMatchState(MatchState::Playing);
}
