// The match controller: the one controller of a stage in play. It owns the 81 cells of the
// board (created once under GameField, in index order X + 9*Y, never returned to the pool),
// the table of the thirteen steps and the current step, the match phase (MatchState), the
// touch mode (TouchState), the stage record of the play, the colours in play, the score and
// the board freeze SpecialEffect that long abilities raise.
//
// Every frame the current step's Step_Process runs. SetStep makes a step current and runs
// its Step_Play at once, so chains of steps nest within one call; SetMatchState switches the
// phase and runs its effects (popups, fail counter).
//
// Decisions of this build: until the step classes exist, every StepType has a plain
// BaseStep (which does nothing) in the table; InstallStep replaces one, so the step machine
// and tests can plug theirs in. The cells are taken in Start, so a scene must run one frame
// (or call CreateBoards) before a board is built.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "match/BaseStep.h"
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"
#include "storage/Stage.h"

class Board;
class GameManager;
class Item;
class ItemManager;
class RewardBox;
class UI_ThreeMatch;

// An event without arguments: handlers join with Add, which returns an id for Remove.
class ActionEvent {
public:
    int Add(std::function<void()> handler);
    void Remove(int id);
    // Calls every handler joined before the call, in joining order.
    void Invoke();
    bool HasHandlers() const { return !m_Handlers.empty(); }
    void Clear() { m_Handlers.clear(); }

private:
    std::vector<std::pair<int, std::function<void()>>> m_Handlers;
    int m_NextId = 1;
};

class MatchManager : public engine::Component {
public:
    static inline MatchManager* Instance = nullptr;

    MatchManager() = default;
    // One controller per scene; it owns its step objects and is never cloned.
    MatchManager(const MatchManager&) = delete;
    MatchManager& operator=(const MatchManager&) = delete;

    GameManager* m_GameMgr = nullptr;
    engine::Ref<ItemManager> m_ItemMgr;
    engine::Ref<UI_ThreeMatch> m_UIMgr;
    // The board object: parent of the cells, the pooled pieces and the pooled effects.
    engine::Ref<engine::GameObject> GameField;
    // The cell template; each instance carries a Board component.
    engine::Ref<engine::GameObject> Board_Template;
    // The 81 cells in index order X + 9*Y.
    std::vector<Board*> m_ListBoard;
    // The cells from which the refill works each drop line.
    std::vector<Board*> m_ListDropStart;
    // The cells where pieces enter a drop line.
    std::vector<Board*> m_ListDropHead;
    std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    int m_DataSet = 0;
    int m_StageIndex = 0;
    // The stage record of this play; its limit_Move is the live count of moves left.
    std::shared_ptr<Stage> m_CSD;
    // Colours that may appear; the last one is the one m_CrazyColorProb restricts.
    std::vector<ColorType> m_AppearColor;
    // Chance in tenths that a new random colour may be the last of m_AppearColor (0: free).
    int m_CrazyColorProb = 0;
    int ComboCnt = 1;
    int ComboCntForBonusTime = 1;
    bool BonusTime10ComboAddBlock = false;
    bool BonusTime20ComboAddBlock = false;
    // Board freeze: while set the Matching step does no refill, matching or end test.
    bool SpecialEffect = false;
    // Failures in this play; chooses the continue offer.
    int CountineFail = 0;
    int GameScore = 0;
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;
    engine::Ref<::RewardBox> RewardBox;
    // Raised once per kept move.
    static inline ActionEvent SwitchingApply;
    bool check_session_check_play = false;
    int _ClearNowScore = 0;
    int _ClearNowMoveCount = 0;
    engine::CoHandle BonusTimeIEnumerator;
    bool _isOnSkip = false;
    engine::CoHandle _routine;
    int CreateCnt = 0;
    bool m_IsFocus = false;
    std::vector<engine::Ref<Item>> List_FocusItem;
    bool m_HintOffer = false;
    std::vector<engine::Ref<Item>> List_HintItem;
    bool IsShowComboText = false;

    // Switches the phase and runs its effects.
    void SetMatchState(MatchState state);
    // Makes a step current and runs its Step_Play at once (Wait while the phase is
    // BonusTimeSkip, whatever was asked).
    void SetStep(StepType step);
    void SetTouchState(TouchState state) { m_TouchState = state; }
    // The cell at column x, row y; null when x or y lies outside 0-8.
    Board* GetBoard(int x, int y) const;
    // Score gained at a cell (board null: no floating number).
    void ScoreTextShow(int Score, Board* board, ColorType color);
    // The stage's saved fail count: +1 when isfail, else back to 0; stored at once.
    void StageFailCount(bool isfail);
    bool isFailedStage() const;
    void PauseStep();
    // Hides the board object; the caller goes straight on to the next stage.
    void FirstGameEnd();
    // Loads the level editor's scene "EditorMode".
    void GoToEditor();
    void VariableInit();
    void StepInit();
    // The swap the player's drag asks for (the swap sequence comes with the swap).
    void Switching(Item* A, Item* B);

    // Replaces the step object of one StepType (the step machine's classes, tests).
    void InstallStep(StepType type, std::unique_ptr<BaseStep> step);
    // Takes the 81 cells from the pool under GameField (done once, by Start).
    void CreateBoards();

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The HUD taken at the start, else the one there is now (null when none).
    UI_ThreeMatch* HUD();
};
