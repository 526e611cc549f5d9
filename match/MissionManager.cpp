/*
 * Keeps the goals and the move count of the stage in play: reports lower the goals, and
 * MissionDecision turns the result into the next step of the match. Each goal is held twice under
 * the same index. List_MsInfo_PC changes as soon as a report comes in and decides the outcome,
 * while List_MsInfo_UI is what the goal bar shows and, for goals with a flying icon, follows when
 * the icon lands. List_MsInfo_Food separately counts the food still to be spawned. MissionSetting
 * has to run first, because it installs the stage (CSD) that the other methods read and change.
 */
#include "match/MissionManager.h"

#include <string>

#include "effects/EffectManager.h"
#include "match/BaseStep.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/FoodItem.h"
#include "pieces/Item.h"
#include "pieces/Panel.h"
#include "pieces/PanelManager.h"
#include "pieces/TimeBombItem.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Recorder.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/StageLayout.h"

namespace {
// Order numbers of the goal icons of one slot run 0 to 5.
constexpr int kMaxOrder = 5;
// Food pieces 100-105 belong to the food goal kinds 31-36.
constexpr int kFoodKindOffset = 69;
// The fail animation of an expired time bomb.
constexpr float kBombToBigBurst = 0.3f;
constexpr float kBigBurstToEnd = 1.0f;
// A time-bomb continue tops the moves up to this many.
constexpr int kTimeBombContinueMoves = 5;
constexpr int kContinueMoves = 5;
// A continue's time bombs: counts below this go up to it, or every count gains it.
constexpr int kTimeBombTopUp = 5;

// The test relies on the six food kinds being consecutive enum values, as does the offset
// arithmetic that turns a kind into its piece and back.
bool IsFoodKind(MissionKind kind) {
    const int k = static_cast<int>(kind);
    return k >= static_cast<int>(MissionKind::StrawberryCake) && k <= static_cast<int>(MissionKind::Hamburger);
}

bool IsFoodPiece(ItemType type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(ItemType::Misson_Food1) && t <= static_cast<int>(ItemType::Misson_Food6);
}
}  // namespace

void MissionManager::Awake() { Instance = this; }

void MissionManager::Start() {
    Matchmgr = MatchManager::Instance;
    MatchUI = UI_ThreeMatch::Instance;
}

// The pointer is cleared only while it still names this object, so a late destruction cannot wipe
// out a successor that has already registered itself.
void MissionManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// MatchUI is filled in Start, so a call before that, or after the reference has gone empty, falls
// back to the current instance. The result can still be null, and callers check it.
UI_ThreeMatch* MissionManager::Hud() const {
    if (MatchUI) return MatchUI.get();
    return UI_ThreeMatch::Instance;
}

// ---- set-up ----

void MissionManager::MoveLimitInit() {
    if (UI_ThreeMatch* hud = Hud(); hud != nullptr && CSD) hud->MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::SequenceInit() { oder_speed.fill(0); }

// Installs a stage and rebuilds the three goal lists from it. A null stage leaves them empty, and
// an empty goal list counts as cleared.
void MissionManager::MissionSetting(const std::shared_ptr<Stage>& stage) {
    // Icons of the previous play must not land on the new goal bar.
    StopAllCoroutines();
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    CSD = stage;
    m_FoodKindLogged = false;
    MoveLimitInit();
    if (UI_ThreeMatch* hud = Hud()) hud->ScoreUIInit();
    List_MsInfo_PC.clear();
    List_MsInfo_UI.clear();
    List_MsInfo_Food.clear();
    SequenceInit();
    if (!CSD) return;
    // This is a reference into the stage, so the computed goals and the jam count below are
    // written back to the stage itself, not only to the lists here.
    std::vector<MissionInfo>& goals = CSD->missionInfo;

    // The stele goal of the layout and the counts that follow from the layout (bread, cages,
    // crackers, bottles, trees, time bombs, wafer floors, ice cream); jam below, from the
    // live layer kinds.
    goals = StageLayout::StartGoals(*CSD);
    // Food goals are copied before the food pieces already on the layout are booked, since each
    // such piece lowers its entry in List_MsInfo_Food. List_MsInfo_PC is untouched by that: a
    // piece on the board is spawned but not yet collected.
    if (CSD->isFoodMission) {
        for (const MissionInfo& g : goals) {
            if (g.type == MissionType::Food) List_MsInfo_Food.push_back(g);
        }
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
        for (ItemType t : CSD->items) {
            if (IsFoodPiece(t)) CreatFoodItemApply(t);
        }
    }
    if (CSD->isJamMission) {
        for (MissionInfo& g : goals) {
            if (g.type == MissionType::Jam) g.count = CheckNotJamBoard();
        }
    }

    for (const MissionInfo& g : goals) {
        // Goals past MaxMission are dropped from both lists together, so a slot number means the
        // same goal in each.
        if (static_cast<int>(List_MsInfo_PC.size()) >= MaxMission) {
            engine::Log::Error("미션갯수가 4개 초과!!!!");
            break;
        }
        List_MsInfo_PC.push_back(g);
        List_MsInfo_UI.push_back(g);
    }
    if (UI_ThreeMatch* hud = Hud()) hud->MissionInit(List_MsInfo_UI, CSD->isScoreMission);
    SequenceInit();
}

// ---- layout counts ----

int MissionManager::CheckPanelCnt(PanelType type) const { return CSD ? StageLayout::PanelDefence(*CSD, type) : 0; }

int MissionManager::CheckPanelCnt_NotDef(PanelType type) const { return CSD ? StageLayout::PanelCount(*CSD, type) : 0; }

int MissionManager::CheckItemCnt(ItemType type) const { return CSD ? StageLayout::ItemCount(*CSD, type) : 0; }

int MissionManager::CheckIceCreamCnt() const { return CheckPanelCnt(PanelType::IceCream_Block); }

// Counts the cells jam can still spread to, which becomes the jam goal. A cell without layers is
// not counted, nor is one that is empty or already jammed. Any other known layer must be
// destructible, or else both hold a piece and have TogetherMission set; one layer failing this
// rules out the whole cell. Layers without a prototype are ignored.
int MissionManager::CheckNotJamBoard() const {
    if (!CSD) return 0;
    PanelManager* factory = PanelManager::Instance;
    int count = 0;
    for (const Pannels& cell : CSD->panels) {
        if (cell.listinfo.empty()) continue;
        bool spreadable = true;
        for (const PanelData& p : cell.listinfo) {
            if (p.paneltype == PanelType::Default_Empty || p.paneltype == PanelType::Jam) {
                spreadable = false;
                break;
            }
            const Panel* proto = factory != nullptr ? factory->GetPanelInfo(p.paneltype) : nullptr;
            if (proto == nullptr) continue;
            if (!proto->PanelDestroy && !(proto->ItemExist && proto->TogetherMission)) {
                spreadable = false;
                break;
            }
        }
        count += spreadable ? 1 : 0;
    }
    return count;
}

// ---- reports ----

bool MissionManager::FamilyAllowed(MissionType type) const {
    if (!CSD) return false;
    switch (type) {
        case MissionType::OrderN: return CSD->isOrderNMission;
        case MissionType::OrderS: return CSD->isOrderSMission;
        case MissionType::Wafer: return CSD->isWaferMission;
        case MissionType::Food: return CSD->isFoodMission;
        case MissionType::Bear: return CSD->isBearMission;
        case MissionType::IceCream: return CSD->isIceCreamMission;
        case MissionType::Jam: return CSD->isJamMission;
        default: return true;
    }
}

// Finds the first goal of this kind that still needs something, or -1. Two goals of one kind are
// therefore filled in list order, and reports for a goal already met are dropped by the callers.
int MissionManager::OpenGoal(MissionKind kind) const {
    for (std::size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        if (List_MsInfo_PC[i].kind == kind && List_MsInfo_PC[i].count >= 1) return static_cast<int>(i);
    }
    return -1;
}

// Steps the slot's order number 0, 1, 2, 3, 4, 5 and back to 0. Callers pass the current number to
// the icon first and advance afterwards.
void MissionManager::AdvanceOrder(int slot) {
    int& order = oder_speed[static_cast<std::size_t>(slot)];
    order += 1;
    if (order > kMaxOrder) order = 0;
}

void MissionManager::ShowMission(int slot) {
    if (UI_ThreeMatch* hud = Hud()) hud->MissionUpdate(slot, List_MsInfo_UI[static_cast<std::size_t>(slot)]);
}

void MissionManager::IconArrived(int slot, bool sound) {
    if (slot < 0 || slot >= static_cast<int>(List_MsInfo_UI.size())) return;
    if (UI_ThreeMatch* hud = Hud()) {
        std::int32_t& inFlight = hud->MissionCount[static_cast<std::size_t>(slot)];
        // The floor at zero matters because this method also runs when no icon has flown, and the
        // in-flight count must not go negative then.
        if (inFlight > 0) --inFlight;
    }
    List_MsInfo_UI[static_cast<std::size_t>(slot)].count -= 1;
    if (sound) SoundManager::Instance()->PlayEffect("move_make", false, 1.0f);
    ShowMission(slot);
}

// Books a report of index units against the open goal of its kind. Jam and score change the bar at
// once; other kinds send an icon, and the bar drops by one when it arrives.
void MissionManager::MissionApply(engine::GameObject* target, MissionType type, MissionKind kind, int index) {
    // Recorded ahead of the filters, so reports that change no goal are recorded as well.
    engine::Recorder<Report>::Add({target, type, kind, index});
    if (!FamilyAllowed(type)) return;
    const int slot = OpenGoal(kind);
    if (slot < 0) return;
    int& left = List_MsInfo_PC[static_cast<std::size_t>(slot)].count;
    // The subtraction is done in 64 bits and clamped, so a large report cannot wrap around. The
    // result may fall below zero: 30 left and a report of 50 gives -20, which counts as met.
    left = engine::Mathf::ClampToInt(static_cast<std::int64_t>(left) - index);
    // The address of this entry goes into the icon coroutine below, so List_MsInfo_UI must not be
    // resized while icons fly. MissionSetting stops the coroutines before it clears the list.
    MissionInfo& shown = List_MsInfo_UI[static_cast<std::size_t>(slot)];
    if (kind == MissionKind::Jam) {
        shown.count -= 1;
        ShowMission(slot);
        return;
    }
    if (kind == MissionKind::Score) {
        shown.count = engine::Mathf::ClampToInt(static_cast<std::int64_t>(shown.count) - index);
        ShowMission(slot);
        AdvanceOrder(slot);
        return;
    }
    UI_ThreeMatch* hud = Hud();
    if (hud == nullptr || !gameObject()->activeInHierarchy()) {
        // Nothing can fly: the bar follows at once.
        IconArrived(slot, false);
    } else {
        StartCoroutine(hud->GetMissionItemAnim(engine::Ref<engine::GameObject>(target), slot, kind,
                                               oder_speed[static_cast<std::size_t>(slot)], type == MissionType::Food,
                                               &shown, [this, slot] { IconArrived(slot, true); }));
    }
    AdvanceOrder(slot);
}

// Works like MissionApply but takes off exactly one per report, does not ask FamilyAllowed and
// leaves the HUD's in-flight count alone on arrival.
void MissionManager::MissionApply_Stele(engine::GameObject* target, MissionType type, MissionKind kind, int steletype) {
    engine::Recorder<Report>::Add({target, type, kind, 1});
    const int slot = OpenGoal(kind);
    if (slot < 0) return;
    List_MsInfo_PC[static_cast<std::size_t>(slot)].count -= 1;
    UI_ThreeMatch* hud = Hud();
    if (hud == nullptr || !gameObject()->activeInHierarchy()) {
        List_MsInfo_UI[static_cast<std::size_t>(slot)].count -= 1;
        ShowMission(slot);
    } else {
        StartCoroutine(hud->GetMissionItemAnim_Stele(engine::Ref<engine::GameObject>(target), slot, kind,
                                                     oder_speed[static_cast<std::size_t>(slot)], true, steletype,
                                                     [this, slot] {
                                                         if (slot >= static_cast<int>(List_MsInfo_UI.size())) return;
                                                         List_MsInfo_UI[static_cast<std::size_t>(slot)].count -= 1;
                                                         ShowMission(slot);
                                                     }));
    }
    AdvanceOrder(slot);
}

// Raises a goal in both lists so that the bar and the outcome stay in step. Unlike OpenGoal it
// also matches a goal already at zero, which reopens it. Score goals cannot be raised this way.
void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    if (type == MissionType::Score) return;
    if (!FamilyAllowed(type)) return;
    for (std::size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        if (List_MsInfo_PC[i].kind != kind) continue;
        List_MsInfo_PC[i].count = engine::Mathf::SaturatingAdd(List_MsInfo_PC[i].count, cnt);
        List_MsInfo_UI[i].count = engine::Mathf::SaturatingAdd(List_MsInfo_UI[i].count, cnt);
        ShowMission(static_cast<int>(i));
        return;
    }
}

// Zero means either that the goal is met or that the stage has no goal of this kind, and an
// overshot goal returns a negative number.
int MissionManager::GetMissionLeftCnt(MissionType, MissionKind kind) const {
    for (const MissionInfo& g : List_MsInfo_PC) {
        if (g.kind == kind) return g.count;
    }
    return 0;
}

bool MissionManager::CheckMissionClear() const {
    for (const MissionInfo& g : List_MsInfo_PC) {
        if (g.count > 0) return false;
    }
    return true;
}

// ---- moves ----

void MissionManager::MoveLimitApply() {
    // With no move left nothing is spent, so this method cannot take the limit below zero.
    if (!CSD || CSD->limit_Move < 1) return;
    MatchManager* match = MatchManager::Instance;
    GameRoot* game = GameRoot::Instance;
    // Logged for a stage with no clear so far, and the flag set below keeps later moves from
    // logging again while it stays up.
    if (match != nullptr && game != nullptr && !match->check_session_check_play &&
        game->m_GameData.SSD_GetData(match->m_StageIndex).TotalClearCnt == 0) {
        Analytics::Instance()->logEvent(
            FB_EVENT_NAME::STAGE_LEVEL,
            game->m_GameData.GamePlayFirst ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, "play",
            match->m_StageIndex);
        match->check_session_check_play = true;
    }
    CSD->limit_Move -= 1;
    UI_ThreeMatch* hud = Hud();
    if (hud != nullptr) hud->MoveLimitSetting(CSD->limit_Move);
    // Testing for equality makes the warning fire on the one move that reaches the threshold, not
    // on every move below it.
    if (CSD->limit_Move == MoveWarningCount && hud != nullptr) hud->MoveWarning();
}

void MissionManager::MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    if (!CSD) return;
    CSD->limit_Move += add;
    if (UI_ThreeMatch* hud = Hud()) hud->MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::AD_MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    UI_ThreeMatch* hud = Hud();
    if (!CSD) return;
    // The callback holds its own share of the stage, so the moves go to the stage that was current
    // at the call, even if CSD has been replaced by the time it runs.
    std::shared_ptr<Stage> stage = CSD;
    if (hud == nullptr || !gameObject()->activeInHierarchy()) {
        stage->limit_Move += add;
        return;
    }
    StartCoroutine(hud->CO_ADMoveLimitSetting(stage->limit_Move, add, [stage, add] { stage->limit_Move += add; }));
}

void MissionManager::ApplyOfBonusTime(int remainmove) {
    if (UI_ThreeMatch* hud = Hud()) hud->MoveLimitSetting(remainmove);
}

// Types 0 to 2 add five moves, lift low time bombs and resume through the bonus callback. Types 5
// and 6 add five to every time bomb and resume at once; 6 also adds five moves, while 5 only fills
// up to five, so 2 moves left gain 3 and 7 left gain none.
void MissionManager::ContinueBonus(int continueType) {
    MatchManager* match = MatchManager::Instance;
    switch (continueType) {
        case 0:
        case 1:
        case 2:
            MoveAddCnt(MoveAddType::Continue, kContinueMoves);
            TopUpTimeBombs(false);
            // The continue's bonus pieces land first, then play resumes.
            if (match != nullptr) {
                match->Continue_BonusItem(continueType, [] {
                    if (MatchManager::Instance != nullptr) MatchManager::Instance->SetMatchState(MatchState::Playing);
                });
            }
            break;
        case 5:
        case 6:
            if (continueType == 6) {
                MoveAddCnt(MoveAddType::Continue, kContinueMoves);
            } else if (CSD && CSD->limit_Move < kTimeBombContinueMoves) {
                MoveAddCnt(MoveAddType::Continue, kTimeBombContinueMoves - CSD->limit_Move);
            }
            // Must be cleared before play resumes, or the next MissionDecision would fail the
            // stage again over the same bomb.
            IsTimeBombOver = false;
            TopUpTimeBombs(true);
            if (match != nullptr) match->SetMatchState(MatchState::Playing);
            break;
        default:
            break;
    }
}

// A bomb at 3 goes to 8 when addToEvery is set and to 5 otherwise; a bomb at 7 goes to 12 or stays
// at 7.
void MissionManager::TopUpTimeBombs(bool addToEvery) {
    const MatchManager* match = MatchManager::Instance;
    if (match == nullptr) return;
    for (Board* cell : match->m_ListBoard) {
        auto* bomb = cell != nullptr ? dynamic_cast<TimeBombItem*>(cell->m_Item.get()) : nullptr;
        if (bomb == nullptr) continue;
        if (addToEvery) {
            bomb->m_TimeBombCnt(bomb->m_TimeBombCnt() + kTimeBombTopUp);
        } else if (bomb->m_TimeBombCnt() < kTimeBombTopUp) {
            bomb->m_TimeBombCnt(kTimeBombTopUp);
        }
    }
}

// ---- the end of a move ----

void MissionManager::MissionDecision() {
    BaseStep::isItemStep = false;
    MatchManager* match = MatchManager::Instance;
    if (match == nullptr) return;
    // One cell still flagged for a check sends the match back to the Matching step, so win or loss
    // is never judged while a run may be waiting.
    for (Board* cell : match->m_ListBoard) {
        if (cell != nullptr && cell->m_MatchingCheck) {
            match->SetStep(StepType::Matching);
            return;
        }
    }
    // Tested before moves and time bombs, so meeting the last goal on the last move, or in the
    // move that sets off a time bomb, still wins.
    if (CheckMissionClear()) {
        match->SetStep(StepType::Clear);
        return;
    }
    const int movesLeft = CSD ? CSD->limit_Move : 0;
    if (!IsTimeBombOver && movesLeft > 0) {
        match->SetStep(StepType::Wait);
        return;
    }
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    // The Fail step is set only when the animation reports completion, and the match manager is
    // looked up again then because it may be gone after the wait.
    MissionFailAnimation([] {
        if (MatchManager::Instance != nullptr) MatchManager::Instance->SetStep(StepType::Fail);
    });
}

// Gives the same reasons as MissionDecision, with an expired time bomb outranking spent moves, but
// sets no step. Without a stage it reports failure by move limit.
bool MissionManager::CheckMissionFail() {
    if (IsTimeBombOver) {
        m_FailType = FailType::TimeBombOver;
        return true;
    }
    if (CSD && CSD->limit_Move > 0) return false;
    m_FailType = FailType::Limit_Move;
    return true;
}

// Plays the explosion only when a bomb ended the stage with moves left; in all other cases
// complete runs without a wait. The position is copied up front, so the bomb may disappear during
// the 1.3 seconds of waiting.
engine::Co MissionManager::Co_MissionFailAnimation(std::function<void()> complete) {
    Item* bomb = TimeBombOver.get();
    if (CSD && CSD->limit_Move > 0 && IsTimeBombOver && bomb != nullptr) {
        const engine::Vector3 pos = bomb->transform()->position();
        if (EffectManager::Instance != nullptr) EffectManager::Instance->BombEffect(pos, ColorType::None);
        co_await engine::WaitForSeconds(kBombToBigBurst);
        if (EffectManager::Instance != nullptr) EffectManager::Instance->BigBrustEffect(pos);
        SoundManager::Instance()->PlayEffect("timebomb_explode", false, 1.0f);
        co_await engine::WaitForSeconds(kBigBurstToEnd);
    }
    if (complete) complete();
}

void MissionManager::MissionFailAnimation(std::function<void()> complete) {
    if (!gameObject()->activeInHierarchy()) {
        // No sequence can run on an inactive keeper; the stage still fails.
        if (complete) complete();
        return;
    }
    StartCoroutine(Co_MissionFailAnimation(std::move(complete)));
}

// ---- food ----

bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
    if (bd == nullptr || !CSD || !CSD->isFoodMission) return false;
    if (istop && (bd->X < 0 || bd->X >= Stage::LineCount || !CSD->foodSpawnLine[static_cast<std::size_t>(bd->X)])) {
        return false;
    }
    if (FoodItem::m_Count >= CSD->food_MaxExist) return false;
    // The interval is not reset by a spawn here but in the next MissionInterval, so several pieces
    // may follow in the same turn until food_SpawnCnt reaches the stage's limit.
    if (food_Interval < CSD->food_Interval) return false;
    if (food_SpawnCnt >= CSD->food_SpawnCnt) return false;
    list_index.clear();
    // Gathers the indices of food goals that still need pieces spawned, so the draw cannot land on
    // one whose pieces are all out.
    for (std::size_t i = 0; i < List_MsInfo_Food.size(); ++i) {
        if (List_MsInfo_Food[i].count >= 1) list_index.push_back(static_cast<int>(i));
    }
    if (list_index.empty()) return false;
    const int pick = list_index[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list_index.size())))];
    const MissionKind kind = List_MsInfo_Food[static_cast<std::size_t>(pick)].kind;
    if (!IsFoodKind(kind)) {
        if (!m_FoodKindLogged) {
            engine::Log::Error("MissionManager: the food goal " + std::string(engine::EnumName(kind)) +
                               " is no food kind; its spawn makes an ordinary piece");
            m_FoodKindLogged = true;
        }
        return false;
    }
    const ItemType food = static_cast<ItemType>(static_cast<int>(kind) + kFoodKindOffset);
    // Booked only after the piece exists, so a failed creation uses up neither the goal nor the
    // turn's allowance.
    if (bd->GenItem(food, ColorType::None, 0, true, false, false) == nullptr) return false;
    CreatFoodItemApply(food);
    return true;
}

// Books a spawned or preplaced food piece: piece 102 minus 69 is kind 33, and the first goal of
// that kind then has one fewer to spawn.
void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    food_SpawnCnt += 1;
    const MissionKind kind = static_cast<MissionKind>(static_cast<int>(type) - kFoodKindOffset);
    for (MissionInfo& g : List_MsInfo_Food) {
        if (g.kind == kind) {
            g.count -= 1;
            return;
        }
    }
}

// Advances the wait between spawns. After a spawn the counters restart and, if there is room, the
// same call already counts one: with an interval of 3, the third call after a spawn allows food
// again. While the board holds the maximum, the wait stands still.
void MissionManager::MissionInterval() {
    if (!CSD || !CSD->isFoodMission) return;
    if (food_Spawn) {
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    if (FoodItem::m_Count < CSD->food_MaxExist) food_Interval += 1;
}
