/*
 * Drives a stage in play: Start fills the step table and the cell list, Update runs the current
 * step, and SetStep and SetMatchState move control between steps and phases. A phase change may
 * start a step, a coroutine or a popup, and a step may call SetStep again from inside its own
 * Step_Play. Points pass through ScoreTextShow to the goals, the total and the HUD. The step table
 * has to be filled before the phase becomes Playing, since that phase starts the Matching step at
 * once.
 */
#include "match/MatchManager.h"

#include <algorithm>

#include "match/Board.h"
#include "match/MatchDefine.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticResets.h"
#include "shell/stage/GameContinuePop.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/RewardBalloon.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
// SwitchingApply is static and outlives a controller, so its handlers are cleared through this
// registered reset.
const int kMatchManagerReset = engine::StaticResets::Register("MatchManager", [] { MatchManager::ResetStatics(); });

// Popup indices opened by the controller.
constexpr int kPopupContinue = 4;
constexpr int kPopupGameOver = 14;
constexpr int kPopupStageClear = 16;
// The continue offer of a time-bomb failure.
constexpr int kContinueTypeTimeBomb = 5;

void PushPopup(int index) {
    // Popup_Push takes no argument, so the index has to be set first.
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    popups->popup_index = index;
    popups->Popup_Push();
}
}  // namespace

// ---- ActionEvent ----

int ActionEvent::Add(std::function<void()> handler) {
    // Ids count up from 1 and are not reused, so removing with an old id cannot hit a later
    // handler.
    const int id = m_NextId++;
    m_Handlers.emplace_back(id, std::move(handler));
    return id;
}

void ActionEvent::Remove(int id) {
    std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; });
}

void ActionEvent::Invoke() {
    // A handler may join or leave while the event runs; the call uses the list as it was.
    const auto handlers = m_Handlers;
    // Because of the copy, a handler removed during the run is still called this time, and one
    // added waits for the next Invoke.
    for (const auto& entry : handlers) {
        if (entry.second) entry.second();
    }
}

// ---- MatchManager ----

void MatchManager::ResetStatics() { SwitchingApply.Clear(); }

void MatchManager::Awake() {
    (void)kMatchManagerReset;
    // The first controller keeps the role; OnDestroy gives it up only if this object holds it.
    if (Instance == nullptr) Instance = this;
    Board::TopologyChanged();
}

void MatchManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    m_ListBoard.clear();
    Board::TopologyChanged();
    m_ListDropStart.clear();
    m_ListDropHead.clear();
}

void MatchManager::Start() {
    // Steps installed before the first frame stay; every other kind gets its step class.
    for (const auto& entry : engine::EnumEntries<StepType>()) {
        // Indexing adds an empty entry for a missing kind, which is then filled; an installed step
        // is not replaced.
        if (!m_DicStep[entry.value]) m_DicStep[entry.value] = CreateStep(entry.value);
    }
    m_GameMgr = GameRoot::Instance;
    m_ItemMgr = ItemManager::Instance;
    m_UIMgr = UI_ThreeMatch::Instance;
    CreateBoards();
}

UI_ThreeMatch* MatchManager::HUD() {
    // Looked up again when the HUD was not there at Start or has gone since.
    if (!m_UIMgr) m_UIMgr = UI_ThreeMatch::Instance;
    return m_UIMgr.get();
}

void MatchManager::InstallStep(StepType type, std::unique_ptr<BaseStep> step) {
    // m_Step is a raw pointer into the table, so the comparison comes before the assignment
    // destroys the old object. A current step is then pointed at its replacement, whose Step_Play
    // is not run here. A step must not replace itself from its own methods.
    const bool wasCurrent = m_Step != nullptr && m_Step == m_DicStep[type].get();
    m_DicStep[type] = std::move(step);
    if (wasCurrent) m_Step = m_DicStep[type].get();
}

void MatchManager::CreateBoards() {
    // A repeated call keeps the existing cells.
    if (!m_ListBoard.empty()) return;
    if (ObjectPool::Instance == nullptr || Board_Template.get() == nullptr || GameField.get() == nullptr) {
        engine::Log::Error("MatchManager: the cells need the object pool, the cell template and the board object");
        return;
    }
    for (int i = 0; i < MatchDefine::MaxX * MatchDefine::MaxY; ++i) {
        Board* cell = ObjectPool::Instance->GetObject<Board>(Board_Template.get(), GameField->transform());
        if (cell == nullptr) {
            engine::Log::Error("MatchManager: the cell template carries no Board component");
            // The list is either complete or empty; left empty, it lets a later call try again.
            m_ListBoard.clear();
            Board::TopologyChanged();
            return;
        }
        m_ListBoard.push_back(cell);
    }
    Board::TopologyChanged();
}

void MatchManager::Update() {
    if (m_Step != nullptr) m_Step->Step_Process();
}

Board* MatchManager::GetBoard(int x, int y) const {
    // Both coordinates are tested before the index is formed: x = 9, y = 0 would otherwise give
    // index 9, which is cell (0, 1).
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + MatchDefine::MaxX * y);
    // Cell (3, 2) has index 3 + 9 * 2 = 21. Before the cells are created the list is empty and the
    // result is null.
    return index < m_ListBoard.size() ? m_ListBoard[index] : nullptr;
}

void MatchManager::SetStep(StepType step) {
    if (m_MatchState == MatchState::BonusTimeSkip) step = StepType::Wait;
    auto found = m_DicStep.find(step);
    // Without a step object the current step and its type stay as they were.
    if (found == m_DicStep.end() || !found->second) {
        engine::Log::Error("MatchManager.SetStep: no step object for step " + std::string(engine::EnumName(step)));
        return;
    }
    m_StepType = step;
    m_Step = found->second.get();
    // Kept last, with the fields set before it: Step_Play may call SetStep itself, and the values
    // of that inner call must remain. A magic-colour step without floors, for example, has already
    // handed on to BearJump when this returns.
    m_Step->Step_Play();
}

void MatchManager::SetMatchState(MatchState state) {
    // Stored first because SetStep reads it; with BonusTimeSkip still set, the Matching step asked
    // for by Playing would become Wait.
    m_MatchState = state;
    switch (state) {
        case MatchState::PrepareGame:
        case MatchState::BonusTimeSkip:
            break;
        case MatchState::Playing:
            SetStep(StepType::Matching);
            break;
        case MatchState::Shuffling:
            Shuffling();
            break;
        case MatchState::BonusTime:
            Anlytics_BonusTime();
            // Score and moves left are noted before the bonus sequence starts, so they show the
            // state at the clear.
            _ClearNowScore = GameScore;
            _ClearNowMoveCount = m_CSD ? m_CSD->limit_Move : 0;
            if (RewardBox) RewardBox->Close();
            if (gameObject()->activeInHierarchy()) BonusTimeIEnumerator = StartCoroutine(Co_BonusTime());
            if (UI_ThreeMatch* hud = HUD()) hud->SetSkipButtonState(true);
            break;
        case MatchState::GameClear:
            if (UI_ThreeMatch* hud = HUD()) hud->SetSkipButtonState(false);
            SoundManager::Instance()->StopBGM(true, 0.5f);
            PushPopup(kPopupStageClear);
            StageFailCount(false);
            Analytics_GameEnd(true);
            break;
        case MatchState::GameFail: {
            // With no mission manager the fail type is None: no popup opens, but both fail
            // counters still rise.
            const FailType fail = MissionManager::Instance ? MissionManager::Instance->m_FailType : FailType::None;
            if (fail == FailType::ShufflingOver) {
                PushPopup(kPopupGameOver);
            } else if (fail == FailType::TimeBombOver || fail == FailType::Limit_Move) {
                Popup_Manager* popups = Popup_Manager::INSTANCE();
                engine::GameObject* root = popups->popup_list[kPopupContinue].get();
                GameContinuePop* pop = root != nullptr ? root->GetComponent<GameContinuePop>() : nullptr;
                if (pop != nullptr) {
                    // A move failure gives type 0 the first time, 1 the second and 2 from the
                    // third on; a time bomb gives 5 each time. failCnt counts from 1, as
                    // CountineFail is raised only further down.
                    pop->continueType =
                        fail == FailType::TimeBombOver ? kContinueTypeTimeBomb : std::min(CountineFail, 2);
                    pop->failCnt = CountineFail + 1;
                } else {
                    engine::Log::Error("MatchManager: popup 4 carries no continue offer");
                }
                PushPopup(kPopupContinue);
            }
            // This counter covers one play and is reset by VariableInit; the stored FailCount
            // lasts across plays until the stage is cleared.
            CountineFail += 1;
            StageFailCount(true);
            break;
        }
    }
}

void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color) {
    if (MissionManager::Instance != nullptr) {
        // The goals receive the points gained, not the new total.
        MissionManager::Instance->MissionApply(nullptr, MissionType::Score, MissionKind::Score, Score);
    }
    // Saturating addition holds the total at the limit instead of letting it overflow.
    GameScore = engine::Mathf::SaturatingAdd(GameScore, Score);
    if (UI_ThreeMatch* hud = HUD()) {
        if (board != nullptr) hud->ScoreText(Score, board->GetBoardPos(), color);
        hud->ScoreUpdate(GameScore, false);
    }
}

void MatchManager::StageFailCount(bool isfail) {
    if (m_GameMgr == nullptr) m_GameMgr = GameRoot::Instance;
    if (m_GameMgr == nullptr) {
        engine::Log::Error("MatchManager.StageFailCount: no game manager, the fail count is not stored");
        return;
    }
    // The record is a local copy, so the change counts only once SSD_Save writes it back; its
    // other fields are kept.
    SSD record = m_GameMgr->m_GameData.SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? record.FailCount + 1 : 0;
    m_GameMgr->m_GameData.SSD_Save(m_StageIndex, record);
}

bool MatchManager::isFailedStage() const {
    // The same fallback as in StageFailCount, but not stored because the method is const. Without
    // a manager the stage counts as not failed.
    GameRoot* gm = m_GameMgr != nullptr ? m_GameMgr : GameRoot::Instance;
    return gm != nullptr && gm->m_GameData.SSD_GetData(m_StageIndex).FailCount > 0;
}

void MatchManager::PauseStep() {
    if (m_Step != nullptr) m_Step->Step_Pause();
}

void MatchManager::FirstGameEnd() {
    if (GameField) GameField->SetActive(false);
}

void MatchManager::EndGame() {
    if (GameField) GameField->SetActive(false);
    if (GameRoot* game = GameRoot::Instance) game->SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::GoToEditor() { engine::SceneManager::LoadScene("EditorMode"); }

void MatchManager::VariableInit() {
    ComboCnt = 1;
    ComboCntForBonusTime = 1;
    BonusTime10ComboAddBlock = false;
    BonusTime20ComboAddBlock = false;
    // The next play's continue offers start again at type 0; the stored fail count is left alone.
    CountineFail = 0;
    GameScore = 0;
    if (UI_ThreeMatch* hud = HUD()) {
        hud->StarGaugeSetting = false;
        hud->ScoreUpdate(0, true);
    }
    // Pulses left from the previous play stop.
    FocusInit();
    HintInit();
    _isOnSkip = false;
    CreateCnt = 0;
}

void MatchManager::StepInit() {
    for (const auto& entry : engine::EnumEntries<StepType>()) {
        // find is used so that a kind without a step object gets no empty entry; the current step
        // stays current.
        auto found = m_DicStep.find(entry.value);
        if (found != m_DicStep.end() && found->second) found->second->Step_Init();
    }
}

