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
// Decisions of this build: Start fills the step table with one object of each step class
// (CreateStep); a step installed with InstallStep before that stays, so tests can plug in
// their own. The cells are taken in Start, so a scene must run one frame (or call
// CreateBoards) before a board is built.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "match/BaseStep.h"
#include "match/Point.h"
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Tween.h"
#include "storage/Enums.h"
#include "storage/Stage.h"

class Board;
class Border;
class GameRoot;
class Item;
class ItemManager;
class RewardBalloon;
class SpawnMask;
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
    static constexpr engine::InstanceRef<MatchManager> Instance{};

    MatchManager() = default;
    // One controller per scene; it owns its step objects and is never cloned.
    MatchManager(const MatchManager&) = delete;
    MatchManager& operator=(const MatchManager&) = delete;

    GameRoot* m_GameMgr = nullptr;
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
    engine::Ref<RewardBalloon> RewardBox;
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
    // Hides the board and switches to the world map.
    void EndGame();
    // Loads the level editor's scene "EditorMode".
    void GoToEditor();
    void VariableInit();
    void StepInit();
    // ---- the swap (MatchManager_Switching.cpp) ----
    // Starts the swap sequence of the player's drag and returns at once. Refused (logged)
    // while another swap is still moving.
    void Switching(Item* A, Item* B);
    // A swap sequence is moving.
    bool IsSwitching() const;
    // The swap sequence (runs on the controller, so stopping its sequences ends it).
    engine::Co Co_Switching(engine::Ref<Item> A, engine::Ref<Item> B);
    // The after-move block of a kept swap or combination: one move spent, the food and
    // stage-piece spawn intervals advance, SwitchingApply is raised, the move gate opens.
    void AfterMove();
    // Bursts every listed cell whose m_isMatchBrust is set and clears that flag (line
    // pieces 0.1 s later, the rest at once).
    void MatchBrust(const std::vector<Board*>& boards);
    // ---- the cascade counter (MatchManager_Combo.cpp) ----
    // One more bursting frame of the move (sound "combo1".."combo4" when sound).
    void ComboPlus(bool sound);
    // The board has settled after a move: the cascade is reported and the count restarts.
    void ComboText();

    // ---- stage start and set-up (MatchManager_StartGame.cpp) ----
    // The cells with a background layer, for the board outline.
    std::vector<Point> List_BorderPoint;
    // The outline around the board and the masks over the places where new pieces wait
    // (both optional: a scene without them draws neither).
    engine::Ref<Border> m_Border;
    engine::Ref<SpawnMask> m_SpawnMask;
    // Bounds of the set-up's searches.
    static constexpr int MaxRegenRounds = 100;
    static constexpr int MaxRecolourTries = 30;

    // Plays stage `stage` (1-based) from its file of set 0. False, logged and nothing
    // started, when the file is missing or refused.
    bool StartGame(int stage);
    // Restarts the current stage from its file of set m_DataSet.
    bool StartGame();
    // Starts a play of a loaded record (false: refused, more than four goals).
    bool StartGame(Stage stage);
    // A record the stage start accepts (at most four goals); logs why not.
    static bool CheckStageRecord(const Stage& stage, int stageNumber);
    void MissionPopupSetting(const Stage& stage);
    void StageSetting(const Stage& stage);
    void CrazyLevelSetting();
    void BoardSetting(const std::shared_ptr<Stage>& stage);
    std::vector<Point> PanelSetting(const Stage& stage);
    void ConveyerBeltAddSetting();
    void GetBoardDropStartSetting();
    void GetGravitySetting();
    // The last cells of the drop lines that board feeds (never empty).
    std::vector<Board*> FindListDropBoards(Board* board);
    static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
    void ItemSetting(const std::shared_ptr<Stage>& stage);
    void ObjectPool_ItemInit();
    engine::Co RegenMatches(std::shared_ptr<Stage> stage, bool onlyFalling);
    void GenerateNewItems(const Stage& stage, bool falling);
    // One round of recolouring the pieces that stand in a ready-made match; true when
    // something changed.
    bool MatchsCheckAndChange(const Stage& stage, int matches);
    void BoardPosionSetting();
    // Adds back the lowest colour not in play (bonus time), while five or fewer play.
    void AddAppearColor();
    void DropStartSetting();
    bool CheckDropEnd(int x, int y) const;

    // ---- move search, reshuffle, hint, focus (MatchManager_Shuffle.cpp) ----
    // Recolouring passes before a board without moves fails the stage.
    static constexpr int ShuffleLimit = 1000;
    // Scratch lists of the hint search, reused by every search.
    std::vector<Board*> bds;
    std::vector<Board*> li_board_x;
    std::vector<Board*> li_board_y;

    // True when no cell offers a move (a reshuffle is needed).
    bool ShufflingCheck();
    // The neighbours of bd whose swap with it makes a line of three or a combination.
    std::vector<Board*> GetCanSwitching(Board* bd);
    bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    bool IsPossibleCombin(Board* a, Board* b);
    // The instant reshuffle of the set-up.
    void start_Shuffling();
    // The animated reshuffle of phase Shuffling.
    engine::Co Co_Shuffling();
    void Shuffling();
    void FocusShow();
    void FocusInit();
    engine::Co Co_StopFocus();
    void HintOffer();
    void HintInit();
    engine::Co Co_StopHint();
    // The pieces of one possible move, the piece to move last (valid until the next search).
    const std::vector<Board*>& GetHintBoard();
    const std::vector<Board*>& GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    // Replays the drop arrows of the drop heads (stages above 30).
    void ShowGravity();
    // The bonus-time sequence (MatchManager_BonusTime.cpp).
    engine::Co Co_BonusTime();
    // ---- bonus time, the end of a play, continue and gift pieces (MatchManager_BonusTime.cpp) ----
    // Turns the cell's plain piece into a bonus bomb (3 in 10) or a bonus cross.
    engine::Co CreateBonusItem(engine::Ref<Board> board, bool truckbonus);
    // Bursts every special piece left, one after another, until the settled board has none.
    engine::Co Co_AllBrustSpecialPiece();
    // The first cell in index order with a special piece that may burst now (null: none).
    Board* GetSpecialItem() const;
    // A random cell with a plain piece that may stand and burst (null: none).
    Board* GetNormalItemBoard() const;
    // Up to cnt distinct random such cells that are neither bursting nor falling.
    std::vector<Board*> GetNormalItemBoards(int cnt) const;
    // The HUD's skip button: the stage ends at once with an estimated bonus instead.
    void SkipBonusTime();
    engine::Co Co_SkipBonusTime();
    // The skip's bonus for the moves left and the cells with a background (r: 0-3).
    static int SkipBonusScore(int moves, int cells, int r);
    void Anlytics_BonusTime();
    // The end-of-play records and analytics (true: cleared).
    void Analytics_GameEnd(bool isClear);
    // The bonus pieces of a granted continue, then complete.
    void Continue_BonusItem(int continueType, std::function<void()> complete);
    engine::Co Co_Continue_BonusItem(int continueType, std::function<void()> complete);
    engine::Co Co_CreateSpecailItem(engine::Ref<Board> board, ItemType type, ColorType color);
    // The advertisement gift box's pieces: cells chosen now (their positions to complete),
    // pieces made after delay, then a Matching pass.
    void AD_BonusItem(std::function<void(std::vector<engine::Vector3>)> complete, float delay,
                      std::vector<ItemType> types, std::vector<ColorType> colors);
    engine::Co Co_AD_BonusItem(std::function<void(std::vector<engine::Vector3>)> complete, float delay,
                               std::vector<ItemType> types, std::vector<ColorType> colors);
    // Candidate cells for a gift piece at a level of preference (0: plain pieces).
    std::vector<Board*> GetBoardByStep(int level) const;
    // The goal popup has closed: the stage's tutorial starts and play begins.
    void TutorialCheck();
    // The cells, in index order, whose layers let a piece stand and burst and whose piece
    // is of class T.
    template <class T>
    std::vector<Board*> GetItemBoards() const {
        return GetItemBoardsWhere([](const Item* item) { return dynamic_cast<const T*>(item) != nullptr; });
    }

    // Replaces the step object of one StepType (the step machine's classes, tests).
    void InstallStep(StepType type, std::unique_ptr<BaseStep> step);
    // A new object of the step class of that kind (MatchManager_Steps.cpp).
    static std::unique_ptr<BaseStep> CreateStep(StepType type);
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
    // One motion of the swap: first (and second, when given) move along their paths.
    engine::Co Co_SwitchMotion(engine::Ref<Item> first, engine::Vector3 fromFirst, engine::Vector3 toFirst,
                               engine::Ref<Item> second, engine::Vector3 fromSecond, engine::Vector3 toSecond,
                               float factor, bool pulse);
    engine::CoHandle m_SwitchingRoutine;
    // Ends what a previous play left running (see MatchManager_StartGame.cpp).
    void EndPreviousPlay();
    void RemoveReadyMatches(const Stage& stage);
    std::vector<Board*> FindListDropBoards(Board* board, std::vector<Board*>& path);
    // One recolouring pass over the plain pieces.
    void RecolourPass();
    void ShufflingFailed();
    void ScalePlainPieces(float scale);
    std::vector<Board*> GetItemBoardsWhere(const std::function<bool(const Item*)>& isKind) const;
    // The pulse tweens of List_HintItem and List_FocusItem, entry by entry.
    std::vector<engine::Tween> m_HintPulse;
    std::vector<engine::Tween> m_FocusPulse;
};
