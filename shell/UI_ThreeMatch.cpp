/*
 * A recording version of the stage HUD: it draws nothing, notes the calls it gets by name in
 * List_Calls and keeps the last values it was told to show. Its coroutines wait one frame before
 * they finish, and those given a callback then run it, so the caller's flow goes on as it would
 * after a real animation.
 */
#include "shell/UI_ThreeMatch.h"

#include <algorithm>

#include "match/Board.h"

void UI_ThreeMatch::Awake() { Instance = this; }

void UI_ThreeMatch::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Matches the whole name, case included. UI_Init does not empty the list, so counts run on from
// one stage to the next unless the caller clears it.
int UI_ThreeMatch::CallCount(const std::string& name) const {
    return static_cast<int>(std::count(List_Calls.begin(), List_Calls.end(), name));
}

// Resets the item counts and the two visibility flags. The shown score and moves are left to
// ScoreUIInit and MoveLimitSetting.
void UI_ThreeMatch::UI_Init() {
    List_Calls.emplace_back("UI_Init");
    CashUseCnt = {};
    m_SkipButtonShown = false;
    m_JellyMonSelectShown = false;
}

void UI_ThreeMatch::ScoreUIInit() {
    List_Calls.emplace_back("ScoreUIInit");
    m_ShownScore = 0;
}

// The score is taken over directly, whatever init says.
void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    List_Calls.emplace_back("ScoreUpdate");
    m_ShownScore = score;
}

void UI_ThreeMatch::ScoreText(int Score, engine::Vector3 pos, ColorType type) {
    List_Calls.emplace_back("ScoreText");
    List_ScoreText.push_back({Score, pos, type});
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    List_Calls.emplace_back("MoveLimitSetting");
    m_ShownMoves = cnt;
}

void UI_ThreeMatch::MoveWarning() { List_Calls.emplace_back("MoveWarning"); }

engine::Co UI_ThreeMatch::CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback) {
    List_Calls.emplace_back("CO_ADMoveLimitSetting");
    co_await engine::NextFrame();
    // Set before the callback runs, so a callback that reads the shown moves gets the new count.
    m_ShownMoves = cnt;
    if (_EndCallback) _EndCallback();
}

void UI_ThreeMatch::MissionInit(std::vector<MissionInfo> listInfo, bool isScoreMission) {
    List_Calls.emplace_back("MissionInit");
}

void UI_ThreeMatch::MissionUpdate(int index, MissionInfo info) { List_Calls.emplace_back("MissionUpdate"); }

// The target and mission are not read, so the callback runs even if the target has gone during the
// wait. The callback is taken by value because the coroutine must still own it after the caller's
// statement has ended.
engine::Co UI_ThreeMatch::GetMissionItemAnim(engine::Ref<engine::GameObject> target, int index, MissionKind kind,
                                             int sequence, bool scale, MissionInfo* _Mission,
                                             std::function<void()> action) {
    List_Calls.emplace_back("GetMissionItemAnim");
    co_await engine::NextFrame();
    if (action) action();
}

engine::Co UI_ThreeMatch::GetMissionItemAnim_Stele(engine::Ref<engine::GameObject> target, int index,
                                                   MissionKind kind, int sequence, bool scale, int steletype,
                                                   std::function<void()> action) {
    // Recorded under its own name, so CallCount tells it apart from GetMissionItemAnim.
    List_Calls.emplace_back("GetMissionItemAnim_Stele");
    co_await engine::NextFrame();
    if (action) action();
}

void UI_ThreeMatch::SetSkipButtonState(bool isOn) {
    List_Calls.emplace_back("SetSkipButtonState");
    m_SkipButtonShown = isOn;
}

void UI_ThreeMatch::ShufflingText() { List_Calls.emplace_back("ShufflingText"); }

void UI_ThreeMatch::BonusTime() { List_Calls.emplace_back("BonusTime"); }

// There is no callback here; a caller learns of the end only by waiting for the coroutine.
engine::Co UI_ThreeMatch::Co_BonusTimeEffect(engine::Ref<Board> board, bool truckbonus) {
    List_Calls.emplace_back("Co_BonusTimeEffect");
    co_await engine::NextFrame();
}

// Adds no entry to List_Calls, so CallCount cannot be used to check for combos.
void UI_ThreeMatch::ComboText(int combo) {}

void UI_ThreeMatch::VisibleAdRewardBox() { List_Calls.emplace_back("VisibleAdRewardBox"); }

void UI_ThreeMatch::JellyMon_Select(bool show) {
    List_Calls.emplace_back("JellyMon_Select");
    m_JellyMonSelectShown = show;
}

void UI_ThreeMatch::CashItemUse(Board* cell) {
    List_Calls.emplace_back("CashItemUse");
    // Cells are kept in call order, and one used twice appears twice.
    List_CashItemUse.emplace_back(cell);
}

void UI_ThreeMatch::setCheatClearClick() { List_Calls.emplace_back("setCheatClearClick"); }
