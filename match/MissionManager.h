// The goal keeper of a stage: the goals ("missions") of the stage in play and the move
// counter. At stage start it copies the stage's goals, recounts the goal families whose
// target follows from the board layout, and builds the goal bar of the HUD. During play
// every piece and layer that is destroyed reports itself here; the matching goal counts down
// and a goal icon flies from the board to its slot. It spends one move per kept move (with
// the warning at exactly 5 left), adds moves for continues and rewards, runs the food spawn
// schedule, plays the fail animation of an expired time bomb, and makes the decision of the
// Mission step: another matching pass, clear, wait for the next move, or fail.
//
// Two lists hold the same goals in the same order, at most four (the goal bar's four slots):
// List_MsInfo_PC, the counts the game decides on, and List_MsInfo_UI, what the bar shows,
// which lags behind while icons fly. Goal icon flights are sequences owned by this component,
// so a new stage start stops those of the previous play before the lists are rebuilt.
//
// Decisions of this build: a stage with more than four goals is refused before the set-up
// (MatchManager::StartGame); MissionSetting still keeps only four if it is handed one. A food
// goal whose kind is no food makes no food: the spawn slot falls back to an ordinary piece
// (logged once per stage).
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"
#include "storage/Stage.h"

class Board;
class Item;
class MatchManager;
class UI_ThreeMatch;

class MissionManager : public engine::Component {
public:
    // Set when the object is created, cleared when it goes.
    static constexpr engine::InstanceRef<MissionManager> Instance{};

    // The goal bar's slots.
    static constexpr int MaxMission = 4;
    // Moves left at which the warning plays.
    static constexpr int MoveWarningCount = 5;

    // Why moves were last added (recorded; nothing reads it).
    enum class MoveAddType { None = 0, Continue = 1, TruckStat = 2 };

    // A goal report received, as the recorder of reports keeps it (engine::Recorder<Report>,
    // platform/core/Recorder.h); the goal counting does not read them.
    struct Report {
        engine::Ref<engine::GameObject> target;
        MissionType type;
        MissionKind kind;
        int amount;
    };

    engine::Ref<MatchManager> Matchmgr;
    engine::Ref<UI_ThreeMatch> MatchUI;
    // The stage in play; its limit_Move is the live count of moves left.
    std::shared_ptr<Stage> CSD;
    // The counts the game decides on; a goal is met at 0 or less.
    std::vector<MissionInfo> List_MsInfo_PC;
    // What the goal bar shows.
    std::vector<MissionInfo> List_MsInfo_UI;
    // One copy of every food goal: the foods of each kind still to be put on the board.
    std::vector<MissionInfo> List_MsInfo_Food;
    // Per slot, the order number (0-5) of the next goal icon.
    std::array<int, MaxMission> oder_speed{};
    bool IsTimeBombOver = false;
    engine::Ref<Item> TimeBombOver;
    FailType m_FailType = FailType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;
    std::vector<int> list_index;
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;

    // ---- set-up ----
    // The goals of a new play (see the header comment).
    void MissionSetting(const std::shared_ptr<Stage>& stage);
    void MoveLimitInit();
    void SequenceInit();

    // ---- layout counts (of the stage record, not the live board) ----
    // Sum of the positive defences of every layer entry of that kind.
    int CheckPanelCnt(PanelType type) const;
    // Number of layer entries of that kind.
    int CheckPanelCnt_NotDef(PanelType type) const;
    // Number of cells whose stage piece is of that kind.
    int CheckItemCnt(ItemType type) const;
    int CheckIceCreamCnt() const;
    // Number of cells jam can still spread to.
    int CheckNotJamBoard() const;

    // ---- reports ----
    // Counts the first unmet goal of that kind down by index and flies its icon from target.
    void MissionApply(engine::GameObject* target, MissionType type, MissionKind kind, int index);
    void MissionApply_Stele(engine::GameObject* target, MissionType type, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    // Every goal met (true without goals).
    bool CheckMissionClear() const;

    // ---- moves ----
    void MoveLimitApply();
    void MoveAddCnt(MoveAddType type, int add);
    void AD_MoveAddCnt(MoveAddType type, int add);
    void ApplyOfBonusTime(int remainmove);
    void ContinueBonus(int continueType);
    // The time bombs of a continue: every count of 4 or less goes up to 5 (addToEvery
    // false), or every count gains 5.
    void TopUpTimeBombs(bool addToEvery);

    // ---- the end of a move ----
    // The Mission step: Matching while a cell waits for a pass, Clear when every goal is met,
    // Wait while moves are left and no time bomb expired, else the fail animation and Fail.
    void MissionDecision();
    bool CheckMissionFail();
    engine::Co Co_MissionFailAnimation(std::function<void()> complete);
    void MissionFailAnimation(std::function<void()> complete);

    // ---- food ----
    // Puts a food piece on bd when the schedule allows (istop: the head of a column).
    bool CreatFoodItem(Board* bd, bool istop);
    void CreatFoodItemApply(ItemType type);
    void MissionInterval();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A report of that family counts only when the stage has the family's flag.
    bool FamilyAllowed(MissionType type) const;
    // Index of the first logic entry of that kind with a count of 1 or more; -1 when none.
    int OpenGoal(MissionKind kind) const;
    void AdvanceOrder(int slot);
    // The display count of the slot drops by one and the slot is refreshed.
    void IconArrived(int slot, bool sound);
    void ShowMission(int slot);
    UI_ThreeMatch* Hud() const;
    bool m_FoodKindLogged = false;
};
