// The match controller's stage start: StartGame in its fixed order, and the set-up
// operations it calls (goal popup, colours in play, difficulty easing, cells, layers and drop
// lists, pieces without ready matches, placement of the board between the HUD's anchors).
//
// A new play may begin while the previous one is still moving. Before anything else the
// start therefore ends what the previous play left running: the sequences of the controller
// (swap, reshuffle, bonus time, set-up), of the abilities and of the HUD, the tweens on the
// board's objects, the board freeze, the move gate, the current step (none is current until
// play begins) and each cell's queued piece and match marks.
//
// Decisions of this build: a stage file that cannot be read, or that names more than four
// goals (the goal bar has four slots), does not start: StartGame logs why and answers false,
// leaving the previous state as it was. The set-up's searches are bounded: the repeat that
// removes ready matches stops after MaxRegenRounds rounds (logged), a piece tries at most
// MaxRecolourTries colours, and the drop-line walk refuses drop directions that loop (logged).
// Without the two cameras (board tests) the HUD's anchors are read as board-world points.
#include <algorithm>
#include <string>

#include "match/Board.h"
#include "match/Border.h"
#include "match/MatchDefine.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/SpawnMask.h"
#include "pieces/AbilityManager.h"
#include "pieces/CakePanel.h"
#include "pieces/ConveyerBeltPanel.h"
#include "pieces/EmptyPanel.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "pieces/RingPanel.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/MissionPop.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/RewardBalloon.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/DataManager.h"

namespace {
constexpr int kPopupMission = 6;
constexpr int kMissionStageStart = 10000;
constexpr float kPitch = MatchDefine::BoardWidth;
// Board placement: the left edge of a centred 9-column board, and the offsets that put the
// used rows 1.05 below the middle of the HUD's anchors.
constexpr float kHalfBoard = 2.88f;
constexpr float kAnchorOffset = 0.85f;
constexpr float kRowOffset = 0.2f;

const char* const kMusic[] = {"play_bgm1", "play_bgm2", "intro_bgm"};

// These panel types are created through GenSpecialPanel, while other types go through GenPanel or,
// for Default_Full, DefaultPanel.
bool IsMarker(PanelType t) {
    return t == PanelType::JellyBearStart || t == PanelType::FoodArrive || t == PanelType::Warp_Out ||
           t == PanelType::Warp_In || t == PanelType::ConveyerBelt;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Stops every tween of the object and of everything under it.
void KillTweensUnder(engine::GameObject* obj) {
    // Goes down the whole tree, the object first and then its children. A null object ends the
    // branch, so callers may pass a field that is not set.
    if (obj == nullptr) return;
    engine::Tween::Kill(*obj->transform());
    for (engine::Transform* child : obj->transform()->children()) KillTweensUnder(child->gameObject());
}

// The board-world y of a HUD anchor: its screen point (screen camera) seen by the board
// camera; without the cameras the two worlds are one.
float AnchorY(const engine::GameObject& anchor) {
    const engine::Vector3 world = anchor.transform()->position();
    const GameRoot* game = GameRoot::Instance;
    if (game == nullptr || !game->UICamera || !game->MatchCamera) return world.y;
    return game->MatchCamera->ScreenToWorldPoint(game->UICamera->WorldToScreenPoint(world)).y;
}

// One EmptyPanel among the cell's panels is enough to make it a hole. The placement of the board
// uses this to find unused rows and columns.
bool IsHole(const Board* cell) {
    for (const engine::Ref<Panel>& p : cell->m_ListPanel) {
        if (dynamic_cast<const EmptyPanel*>(p.get()) != nullptr) return true;
    }
    return false;
}
}  // namespace

// ---- stage start ----

bool MatchManager::CheckStageRecord(const Stage& stage, int stageNumber) {
    // Both the start by number and the common start ask this before they touch the running play.
    // With four slots, a stage with four goals passes and one with five is refused.
    if (static_cast<int>(stage.missionInfo.size()) > MissionManager::MaxMission) {
        engine::Log::Error("Stage " + std::to_string(stageNumber) + " names " + std::to_string(stage.missionInfo.size()) +
                           " goals; the goal bar has " + std::to_string(MissionManager::MaxMission) +
                           " slots, so the stage does not start");
        return false;
    }
    return true;
}

bool MatchManager::StartGame(int stage) {
    Popup_Manager::INSTANCE()->add_displaychk = false;
    std::optional<Stage> record = DataManager::LoadStage(stage, 0);
    if (!record) {
        engine::Log::Error("MatchManager: stage " + std::to_string(stage) + " could not be loaded; it does not start");
        return false;
    }
    if (!CheckStageRecord(*record, stage)) return false;
    // The index changes only after the record has been loaded and accepted, so a refused stage
    // does not replace the current number. The common start reads m_StageIndex for the analytics
    // and for the fail count.
    m_StageIndex = stage;
    // The end of a stage hides the board (EndGame, FirstGameEnd).
    if (GameField) GameField->SetActive(true);
    return StartGame(std::move(*record));
}

// Restarts the current stage, from the set in m_DataSet, whereas the start by number reads set 0.
bool MatchManager::StartGame() {
    std::optional<Stage> record = DataManager::LoadStage(m_StageIndex, m_DataSet);
    if (!record) {
        engine::Log::Error("MatchManager: stage " + std::to_string(m_StageIndex) + " of set " + std::to_string(m_DataSet) +
                           " could not be loaded; it does not restart");
        return false;
    }
    return StartGame(std::move(*record));
}

void MatchManager::EndPreviousPlay() {
    // Sequences of the controller (the swap, the reshuffle, bonus time, the set-up's second
    // half), of the abilities and of the HUD (the boosters).
    StopAllCoroutines();
    if (AbilityManager* abilities = AbilityManager::Instance) abilities->StopAllAbility();
    if (UI_ThreeMatch* hud = m_UIMgr ? m_UIMgr.get() : UI_ThreeMatch::Instance) hud->StopAllCoroutines();
    CakePanel::IsCakeAbility = false;
    KillTweensUnder(GameField.get());
    // Objects under the pool are treated like those on the field, so a tween begun in the previous
    // play does not go on moving an object that the new play takes out of the pool.
    if (ObjectPool::Instance != nullptr) KillTweensUnder(ObjectPool::Instance->gameObject());
    SpecialEffect = false;
    BaseStep::isItemStep = false;
    // Step and step type are assigned directly and not through SetStep: the old play is only cut
    // off here, and no new step is meant to begin.
    m_Step = nullptr;
    m_StepType = StepType::Wait;
    for (Board* cell : m_ListBoard) {
        cell->m_NextItemType = ItemType::None;
        cell->m_isMatchBrust = false;
        cell->m_MatchingCheck = false;
    }
}

// The common path of every start. The order matters: the goals and the colours in play must be set
// before the easing changes them, the cells must be initialised before panels go on, the panels
// must be there before pieces are created, and the placement needs the panels to find the empty
// rows and columns.
bool MatchManager::StartGame(Stage stage) {
    if (!CheckStageRecord(stage, m_StageIndex)) return false;
    engine::Log::Info("게임 시작 버튼 클릭");
    EndPreviousPlay();
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore_All();
    SoundManager::Instance()->PlayBGM(kMusic[engine::Random::Range(0, 3)], true, true, 1.0f);
    // The stage is shared because the second half of the set-up runs a frame later and still needs
    // it.
    m_CSD = std::make_shared<Stage>(std::move(stage));
    if (!m_CSD->isUseGravity) m_CSD->CreateGravity();
    StepInit();
    VariableInit();
    if (ItemManager* items = ItemManager::Instance) items->Init();
    if (m_UIMgr) m_UIMgr->UI_Init();
    if (MissionManager* mission = MissionManager::Instance) mission->MissionSetting(m_CSD);
    MissionPopupSetting(*m_CSD);
    StageSetting(*m_CSD);
    CrazyLevelSetting();
    BoardSetting(m_CSD);
    List_BorderPoint = PanelSetting(*m_CSD);
    ItemSetting(m_CSD);
    BoardPosionSetting();
    if (m_Border) m_Border->SetBorderMesh(List_BorderPoint);
    if (m_SpawnMask) m_SpawnMask->SetSpawnMasks(m_ListBoard);
    if (RewardBox) RewardBox->ReStart();
    // The stage is now ready but not yet in play; TutorialCheck later sets Playing.
    m_MatchState = MatchState::PrepareGame;

    Analytics* analytics = Analytics::Instance();
    analytics->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "begin", m_StageIndex);
    if (GameRoot* game = GameRoot::Instance) {
        // The load event is sent only for a stage that has not been cleared yet, with new players
        // counted apart.
        if (game->m_GameData.SSD_GetData(m_StageIndex).TotalClearCnt == 0) {
            analytics->logEvent(FB_EVENT_NAME::STAGE_LEVEL,
                                game->m_GameData.GamePlayFirst ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user,
                                "load", m_StageIndex);
        }
    }
    check_session_check_play = false;
    return true;
}

// ---- set-up ----

void MatchManager::MissionPopupSetting(const Stage& stage) {
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // Popup_Push takes no argument, so the index has to be set before the call. A popup without a
    // MissionPop is only logged, and the stage start goes on.
    popups->popup_index = kPopupMission;
    popups->Popup_Push();
    engine::GameObject* root = popups->popup_list[kPopupMission].get();
    MissionPop* pop = root != nullptr ? root->GetComponent<MissionPop>() : nullptr;
    if (pop == nullptr) {
        engine::Log::Warning("MatchManager: popup 6 carries no goal popup");
        return;
    }
    pop->MissioninfoSetting(stage);
}

void MatchManager::StageSetting(const Stage& stage) {
    m_AppearColor.clear();
    for (std::size_t i = 0; i < stage.appearColor.size(); ++i) {
        // Flag i stands for the colour with number i + 1: flags on, off, on put colours 1 and 3 in
        // play.
        if (stage.appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
    }
}

// Makes a stage easier by its number of fails. Below 3 nothing changes; 3 fails give 3 moves. From
// 4 to 7 there are 3 moves and one eased colour, from 8 on 5 moves and up to two. An eased colour
// is either taken out of play or kept with a value in m_CrazyColorProb. Stages numbered above
// 10000 are left out.
void MatchManager::CrazyLevelSetting() {
    m_CrazyColorProb = 0;
    if (m_StageIndex > kMissionStageStart) return;
    GameRoot* game = GameRoot::Instance;
    MissionManager* mission = MissionManager::Instance;
    if (game == nullptr || mission == nullptr || !m_CSD) return;
    const int fails = game->m_GameData.SSD_GetData(m_StageIndex).FailCount;
    if (fails < 3) return;
    if (fails == 3) {
        mission->MoveAddCnt(MissionManager::MoveAddType::None, 3);
        return;
    }
    // A colour may be eased when it is in play and no colour goal asks for it.
    auto eligible = [this](ColorType c) {
        // Goal kinds and colours are compared by their numbers, so a colour that the player has to
        // collect is neither removed nor restricted.
        if (!Contains(m_AppearColor, c)) return false;
        if (!m_CSD->isOrderNMission) return true;
        return std::none_of(m_CSD->missionInfo.begin(), m_CSD->missionInfo.end(),
                            [c](const MissionInfo& g) { return static_cast<int>(g.kind) == static_cast<int>(c); });
    };
    auto restrict = [this](ColorType c, int prob) {
        // The colour is erased and added again so that it stands last in m_AppearColor, with its
        // value in m_CrazyColorProb.
        std::erase(m_AppearColor, c);
        m_AppearColor.push_back(c);
        m_CrazyColorProb = prob;
    };
    constexpr std::size_t kMinColours = 5;
    if (fails <= 7) {
        mission->MoveAddCnt(MissionManager::MoveAddType::None, 3);
        for (int ci = MatchDefine::MaxColor; ci >= 1; --ci) {
            const ColorType c = static_cast<ColorType>(ci);
            // A colour goes only while at least five are in play, so removal cannot leave fewer
            // than four. A stage with four colours gets just the extra moves.
            if (m_AppearColor.size() < kMinColours) break;
            if (!eligible(c)) continue;
            if (fails == 7) {
                std::erase(m_AppearColor, c);
            } else {
                // The value falls as the fails rise: 7 at four fails, 5 at five and 3 at six. At
                // seven fails the colour is removed instead.
                restrict(c, 15 - 2 * fails);
            }
            break;
        }
        return;
    }
    mission->MoveAddCnt(MissionManager::MoveAddType::None, 5);
    bool firstRemoved = false;
    for (int ci = MatchDefine::MaxColor; ci >= 1; --ci) {
        const ColorType c = static_cast<ColorType>(ci);
        // Tested again after the first removal: with five colours the first one goes, four remain
        // and the loop stops, so a second colour is eased only when six or more were in play.
        if (m_AppearColor.size() < kMinColours) break;
        if (!eligible(c)) continue;
        if (!firstRemoved) {
            std::erase(m_AppearColor, c);
            firstRemoved = true;
            continue;
        }
        if (fails >= 11) {
            std::erase(m_AppearColor, c);
        } else {
            // The second colour follows the same scale as before: 7 at eight fails, 5 at nine and
            // 3 at ten. From eleven on it is removed as well.
            restrict(c, 23 - 2 * fails);
        }
        break;
    }
}

void MatchManager::BoardSetting(const std::shared_ptr<Stage>& stage) {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = GetBoard(x, y);
            if (cell == nullptr) continue;
            cell->Init(x, y, stage);
        }
    }
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
}

// Puts the stage's panels on the cells, then derives what depends on the finished board: belts,
// drop lines and drop heads. The returned points are the cells with a Default_Full panel, from
// which the border mesh is made.
std::vector<Point> MatchManager::PanelSetting(const Stage& stage) {
    std::vector<Point> result;
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = GetBoard(x, y);
            if (cell == nullptr) continue;
            // The stage stores its cells row by row, nine to a row: column 2 of row 1 is entry 2 +
            // 9 * 1 = 11.
            for (const PanelData& p : stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo) {
                if (IsMarker(p.paneltype)) {
                    cell->GenSpecialPanel(p.paneltype, p.defence, p.value, p.addData);
                } else if (p.paneltype == PanelType::Default_Full) {
                    cell->DefaultPanel(p.paneltype, p.defence, p.value, p.addData);
                    result.push_back({cell->X, cell->Y});
                } else {
                    cell->GenPanel(p.paneltype, p.defence, p.value, p.addData);
                }
            }
        }
    }
    // Belts are joined only after the last panel is placed, because a Start may stand on an
    // earlier cell than its neighbours or its End.
    ConveyerBeltAddSetting();
    m_ListDropStart.clear();
    for (Board* cell : m_ListBoard) {
        if (cell->isListDrop) m_ListDropStart.push_back(cell);
    }
    // Cells marked by the stage itself take precedence; the drop lines are worked out only when no
    // cell is marked.
    if (m_ListDropStart.empty()) GetBoardDropStartSetting();
    m_ListDropHead.clear();
    GetGravitySetting();
    return result;
}

void MatchManager::ConveyerBeltAddSetting() {
    auto name = [](const Board* cell) { return PanelKit::CellName(cell); };
    for (const engine::Ref<ConveyerBeltPanel>& entry : Board::m_ListConveyerBeltPanel) {
        ConveyerBeltPanel* segment = entry.get();
        if (segment == nullptr || !segment->m_ConveyerBeltInfo || !segment->m_Board) continue;
        const ConveyerBeltInfo& info = *segment->m_ConveyerBeltInfo;
        if (info.Type != ConveyerBeltType::Start) {
            // Every Mid and End takes its pieces from a segment on its in-side.
            Board* source = ConveyerBeltPanel::Neighbour(segment->m_Board.get(), info.Dir_In);
            // This only reports a gap in the belt; nothing is changed on the segment.
            if (source == nullptr || !source->m_IsConveyerBeltBoard) {
                engine::Log::Error("MatchManager: the belt segment on " + name(segment->m_Board.get()) +
                                   " has no segment on its in-side; it carries nothing onto its cell");
            }
            continue;
        }
        // The old link is cleared first, so a Start without an End does not keep a stale one. The
        // search does not stop at a hit, which is what lets the last matching End win.
        segment->EndBoard = nullptr;
        // The last End of the same number, in list order.
        for (const engine::Ref<ConveyerBeltPanel>& other : Board::m_ListConveyerBeltPanel) {
            const ConveyerBeltPanel* end = other.get();
            if (end == nullptr || !end->m_ConveyerBeltInfo || !end->m_Board) continue;
            if (end->m_ConveyerBeltInfo->Type == ConveyerBeltType::End && end->m_ConveyerBeltInfo->WaropIndex == info.WaropIndex) {
                segment->EndBoard = end->m_Board;
            }
        }
        if (!segment->EndBoard) {
            engine::Log::Error("MatchManager: the belt starting on " + name(segment->m_Board.get()) + " (number " +
                               std::to_string(info.WaropIndex) + ") has no End; nothing comes onto its Start");
        }
    }
}

// Collects the cells at which drop lines end. A cell with several drop directions is listed
// itself. A line is followed from each cell that has no feeder, a fixed feeder or a feeder with
// several directions, since none of these continues a line from further up. Lines can meet, so add
// keeps out duplicates.
void MatchManager::GetBoardDropStartSetting() {
    auto add = [this](Board* cell) {
        if (!Contains(m_ListDropStart, cell)) m_ListDropStart.push_back(cell);
    };
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed()) continue;
        if (cell->PossibleDrop_Dirs.size() >= 2) add(cell);
        Board* feeder = cell->Drop();
        if (feeder == nullptr || feeder->IsPanelFixed() || feeder->PossibleDrop_Dirs.size() >= 2) {
            for (Board* end : FindListDropBoards(cell)) add(end);
        }
    }
    engine::Log::Info("★★★★★★★ LineCount ★★★★★★★ " + std::to_string(m_ListDropStart.size()));
}

bool MatchManager::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
    return Contains(dirList, dir);
}

std::vector<Board*> MatchManager::FindListDropBoards(Board* board) {
    std::vector<Board*> path;
    return FindListDropBoards(board, path);
}

// Follows the drop from a cell to the last cells it reaches and returns those. In a plain column
// A, B, C with no branches, A asks B and B asks C; C feeds nobody, returns itself, and the answer
// for A is just C. The path holds the cells of the current branch and serves to detect a loop.
std::vector<Board*> MatchManager::FindListDropBoards(Board* board, std::vector<Board*>& path) {
    std::vector<Board*> list;
    if (Contains(path, board)) {
        engine::Log::Error("MatchManager: the drop directions loop through cell (" + std::to_string(board->X) + ", " +
                           std::to_string(board->Y) + "); the loop is not followed");
        list.push_back(board);
        return list;
    }
    path.push_back(board);
    auto follow = [&](Board* next) {
        std::vector<Board*> sub = FindListDropBoards(next, path);
        if (sub.empty()) list.push_back(next);
        list.insert(list.end(), sub.begin(), sub.end());
    };
    for (int d = 0; d < 4; ++d) {
        Board* nb = (*board)[d];
        if (board->IsPanelFixed() || nb == nullptr || nb->IsPanelFixed()) continue;
        // A neighbour fed from several sides is not entered, so the line ends on this cell if the
        // neighbour can take pieces in this cell's own direction.
        if (nb->PossibleDrop_Dirs.size() >= 2) {
            if (IsCheckSameDirection(nb->PossibleDrop_Dirs, board->Drop_Dir())) list.push_back(board);
            continue;
        }
        if (nb->Drop() != board) continue;
        if (nb->m_IsWarpOutBoard && nb->Drop_Dir() != board->Drop_Dir()) continue;
        // On a warp entrance the drop goes on at the exit, which is followed further down, and not
        // into the next cell in the same direction.
        if (board->m_IsWarpInBoard && nb->Drop_Dir() == board->Drop_Dir()) continue;
        // The exit behind this cell also gets pieces through its warp, so this cell counts as an
        // end of its own while the walk still goes on.
        if (nb->m_IsWarpOutBoard && !Contains(list, board)) list.push_back(board);
        follow(nb);
    }
    if (board->m_IsWarpInBoard && board->m_WarpOutBoard != nullptr && !board->m_WarpOutBoard->IsPanelFixed()) {
        follow(board->m_WarpOutBoard);
    }
    if (list.empty()) list.push_back(board);
    // Taken off again on the way back, so two branches that reach the same cell are not mistaken
    // for a loop.
    path.pop_back();
    return list;
}

// A head is a cell that no real cell feeds: it has no feeders, or each of them is null or marked
// m_IsCreatorEmpty. ShowGravity plays its arrows on these cells.
void MatchManager::GetGravitySetting() {
    for (Board* cell : m_ListBoard) {
        bool head = true;
        for (Board* feeder : cell->Drops()) {
            if (feeder != nullptr && !feeder->m_IsCreatorEmpty) {
                head = false;
                break;
            }
        }
        if (head) m_ListDropHead.push_back(cell);
    }
    engine::Log::Info("★★★★★★★ ListDropHead ★★★★★★★ " + std::to_string(m_ListDropHead.size()));
}

void MatchManager::ItemSetting(const std::shared_ptr<Stage>& stage) {
    ObjectPool_ItemInit();
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(RegenMatches(stage, false));
        return;
    }
    // No sequence runs on an inactive controller: the whole set-up happens now.
    GenerateNewItems(*stage, false);
    // Ready matches go first, because their removal changes colours and so may create or destroy a
    // move; the check for a possible move has to see the final colours.
    RemoveReadyMatches(*stage);
    start_Shuffling();
}

void MatchManager::ObjectPool_ItemInit() {
    if (ItemManager* items = ItemManager::Instance) items->Init_ObjectPool_Item();
}

// The sequence takes the shared pointer by value, which keeps the stage alive over the wait even
// if the controller gets another one.
engine::Co MatchManager::RegenMatches(std::shared_ptr<Stage> stage, bool) {
    GenerateNewItems(*stage, false);
    // The rest waits until the stage start has run to its end.
    co_await engine::NextFrame();
    RemoveReadyMatches(*stage);
    start_Shuffling();
}

void MatchManager::RemoveReadyMatches(const Stage& stage) {
    // Another round follows as long as the last one changed something, since a new colour can
    // match a cell that was already checked. A round without changes ends the loop.
    for (int round = 0; MatchsCheckAndChange(stage, 3); ++round) {
        if (round + 1 >= MaxRegenRounds) {
            engine::Log::Warning("MatchManager: ready-made matches remain after " + std::to_string(MaxRegenRounds) +
                                 " rounds of recolouring; play starts with them");
            return;
        }
    }
}

void MatchManager::GenerateNewItems(const Stage& stage, bool) {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = GetBoard(x, y);
            // Only cells that report themselves empty get a piece, so the panels must already be
            // in place.
            if (cell == nullptr || !cell->IsNowItemEmpty()) continue;
            const std::size_t i = static_cast<std::size_t>(x + 9 * y);
            cell->GenItem(stage.items[i], stage.colors[i], 0, false, false, false);
        }
    }
}

namespace {
ColorType RingColour(const Board* cell) {
    const RingPanel* ring = cell->GetPanel<RingPanel>();
    return ring != nullptr ? ring->m_Color : ColorType::None;
}
}  // namespace

bool MatchManager::MatchsCheckAndChange(const Stage& stage, int) {
    bool result = false;
    // Changes a feeder's piece when it has the ring's colour, and notes that another round is
    // needed. It does not ask whether the stage fixed that colour, unlike the check on the cell
    // itself.
    auto recolourFeeder = [&](Board* feeder, ColorType ringColour) {
        if (feeder == nullptr || !feeder->IsItemExist()) return;
        if (feeder->m_Item->m_Color != ringColour) return;
        feeder->m_Item->SetColorRandomOther();
        result = true;
    };
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* cell = GetBoard(x, y);
            if (cell == nullptr) continue;
            const std::size_t i = static_cast<std::size_t>(x + 9 * y);
            // Only pieces whose colour the stage leaves to chance are changed here. A match built
            // from fixed colours stays as the stage defines it.
            if (stage.colors[i] == ColorType::Rnd && cell->IsItemExist() && !cell->FindMatchesAround(2).empty()) {
                cell->m_Item->SetColorRandomOther();
                result = true;
            }
            if (!cell->m_IsRingBoard) continue;
            if (cell->PossibleDrop_Dirs.size() == 1) {
                recolourFeeder(cell->Drop(), RingColour(cell));
            } else if (cell->PossibleDrop_Dirs.size() >= 2) {
                for (Board* feeder : cell->Drops()) recolourFeeder(feeder, RingColour(cell));
            }
        }
    }
    return result;
}

void MatchManager::BoardPosionSetting() {
    engine::GameObject* field = GameField.get();
    if (field == nullptr) return;
    field->SetActive(true);
    auto columnEmpty = [this](int x) {
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            const Board* cell = GetBoard(x, y);
            // A missing cell counts as used, so only a column made up entirely of holes is empty.
            if (cell == nullptr || !IsHole(cell)) return false;
        }
        return true;
    };
    auto rowEmpty = [this](int y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            const Board* cell = GetBoard(x, y);
            if (cell == nullptr || !IsHole(cell)) return false;
        }
        return true;
    };
    auto countFrom = [](int from, int step, auto empty) {
        int n = 0;
        for (int i = from; i >= 0 && i < 9 && empty(i); i += step) ++n;
        // A board of nothing but holes would count nine from both sides; it is treated as having
        // no empty edge.
        return n == 9 ? 0 : n;
    };
    const int left = countFrom(0, 1, columnEmpty);
    const int right = countFrom(8, -1, columnEmpty);
    const int top = countFrom(0, 1, rowEmpty);
    const int bottom = countFrom(8, -1, rowEmpty);
    TopEmptyCnt = top;
    BottomEmptyCnt = bottom;
    float topY = 0.0f;
    float bottomY = 0.0f;
    if (UI_ThreeMatch* hud = m_UIMgr ? m_UIMgr.get() : UI_ThreeMatch::Instance) {
        if (hud->Top_Point) topY = AnchorY(*hud->Top_Point);
        if (hud->Bottom_Point) bottomY = AnchorY(*hud->Bottom_Point);
    }
    // With anchors at 4 and -2 the middle is 1, so y is 1 - 0.85 + 2.88 = 3.03, and the row offset
    // makes it 2.83. Half a board lower, the middle of the nine rows lies at -0.05, which is 1.05
    // below the anchors' middle.
    const engine::Vector3 base{-kHalfBoard, (topY + bottomY) * 0.5f - kAnchorOffset + kHalfBoard, 0.0f};
    // Half the difference of the empty edges centres the used part. Two empty columns on the left
    // and none on the right give -1 pitch, so the board moves one cell to the left; one empty row
    // above and three below move it one cell down.
    const engine::Vector3 shift{static_cast<float>(right - left) * kPitch * 0.5f,
                                static_cast<float>(top - bottom) * kPitch * 0.5f - kRowOffset, 0.0f};
    field->transform()->SetPosition(base + shift);
}

void MatchManager::AddAppearColor() {
    // With six colours in play nothing is added. Otherwise the missing colour with the lowest
    // number joins at the end: 1, 2, 4 becomes 1, 2, 4, 3.
    if (m_AppearColor.size() > 5) return;
    for (int ci = 1; ci <= MatchDefine::MaxColor; ++ci) {
        const ColorType c = static_cast<ColorType>(ci);
        if (!Contains(m_AppearColor, c)) {
            m_AppearColor.push_back(c);
            return;
        }
    }
}

// Rebuilds the list by looking straight down, without regard to drop directions. Holes below a
// cell are skipped; the cell is listed when the next real one is missing, fixed or a warp exit.
void MatchManager::DropStartSetting() {
    m_ListDropStart.clear();
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed() || cell->m_IsWarpInBoard) continue;
        Board* below = cell->Bottom();
        while (below != nullptr && below->GetPanel(PanelType::Default_Empty) != nullptr) below = below->Bottom();
        if (below == nullptr || below->IsPanelFixed() || below->m_IsWarpOutBoard) m_ListDropStart.push_back(cell);
    }
}

// True only when each row of column x has a cell with a piece; one missing cell or piece makes it
// false. The second argument is not used.
bool MatchManager::CheckDropEnd(int x, int) const {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        const Board* cell = GetBoard(x, y);
        if (cell == nullptr || !cell->IsItemExist()) return false;
    }
    return true;
}
