// The in-stage heads-up display: stage and move labels, the score gauge with three stars,
// the goal slots, the boosters, the bonus-time skip button and the floating texts.
//
// What is built so far: the stage label, the moves label (with its pop and the low-moves
// warning), the score label and gauge with the three star marks, the goal bar with its
// four slots (GoalItem) and the flights of goal pictures from the board to their slot, and
// the pause button. The HUD is the layout file data/UI/UI_ThreeMatch.json, drawn by the UI
// toolkit; the scene builder (shell/GameScene) applies it to the HUD's object and hands its
// widgets over in the fields below; every one may be missing, and then only the drawing is
// left out. Its buttons call ButtonClick with the pressed object. The boosters, the
// skip button and the floating texts keep only their contract's observable part for now
// (the callbacks of the timed sequences are called, the values are kept).
//
// Every operation the match engine calls is recorded by name (engine::RecordCall, receiver
// "UI_ThreeMatch"), and what the HUD was last asked to show is kept in m_ShownScore /
// m_ShownMoves at once (the labels follow when their pop ends), so tests can assert on what
// the board asked of the HUD.
//
// Decision of this build: a goal picture flies only when its slot and the picture template
// exist and both cameras are known; otherwise the landing comes one frame later, as before.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "shell/stage/UI_Base.h"
#include "storage/Enums.h"
#include "storage/Stage.h"

class Board;
class GoalItem;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class UI_ThreeMatch : public UI_Base {
public:
    // Set when the HUD is created, cleared when it goes.
    static constexpr engine::InstanceRef<UI_ThreeMatch> Instance{};

    // A floating score asked for, and a booster applied to a cell, as their recorders keep
    // them (engine::Recorder<ScoreTextCall>, engine::Recorder<CashItemUsed>).
    struct ScoreTextCall {
        int score = 0;
        engine::Vector3 pos;
        ColorType color = ColorType::None;
    };
    struct CashItemUsed {
        engine::Ref<Board> cell;
    };

    // The gauge spans this far either side of its parent's origin, in the gauge's own units.
    static constexpr float GaugeHalfSpan = 101.0f;
    // Flights of goal pictures: a slot shows at most this many in the air before the
    // flights of further hits are thinned out.
    static constexpr int MaxMissionFlights = 10;

    // Tall screens: the HUD keeps its scale (set by the title's ratio setting).
    static inline bool _isFixScale = false;

    bool StarGaugeSetting = false;
    std::array<std::int32_t, 3> CashUseCnt{};
    engine::Ref<engine::GameObject> Top_Point;
    engine::Ref<engine::GameObject> Bottom_Point;
    std::vector<std::int32_t> MissionCount = std::vector<std::int32_t>(4, 0);
    std::vector<bool> MissionOnOff = std::vector<bool>(4, false);

    // ---- the HUD's scene objects (laid out by the scene builder; each may be missing) ----
    engine::Ref<engine::GameObject> ThreeMatch_Obj;
    engine::Ref<engine::UILabel> Stage;
    engine::Ref<engine::UILabel> MoveLabel;
    engine::Ref<engine::UILabel> ScoreLabel;
    // The gauge's fill: a filled sprite from the gauge's left end (-GaugeHalfSpan) across it.
    engine::Ref<engine::UISprite> ScoreGauge;
    engine::Ref<engine::GameObject> Score1_trm;
    engine::Ref<engine::GameObject> Score2_trm;
    engine::Ref<engine::GameObject> Score3_trm;
    engine::Ref<engine::GameObject> Star1;
    engine::Ref<engine::GameObject> Star2;
    engine::Ref<engine::GameObject> Star3;
    // Where the third mark sits on the gauge as laid out (gauge units).
    float star3_Pos_x = 90.0f;
    float Start1_Score_Percent = 0.0f;
    float Start2_Score_Percent = 0.0f;
    float Start3_Gauge_Percent = 1.0f;
    // The score stage's line "{0} Score" and its check mark.
    engine::Ref<engine::UILabel> m_ScoreMission;
    engine::Ref<engine::GameObject> m_ScoreClearCheck;
    std::vector<engine::Ref<GoalItem>> m_ListGoalItem;
    // Template of the flying goal picture (a sprite), taken from the object pool.
    engine::Ref<engine::GameObject> PF_GetMissionItem;

    void UI_Init();
    void ScoreUIInit();
    void ScoreUpdate(int score, bool init);
    void ScoreText(int Score, engine::Vector3 pos, ColorType type);
    void MoveLimitSetting(int cnt);
    void MoveWarning();
    // The moves label's colours back to normal (the goal popup calls it when filled and closed).
    void StartUI_Animation(bool anim);
    engine::Co CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback);
    void MissionInit(std::vector<MissionInfo> listInfo, bool isScoreMission);
    void MissionUpdate(int index, MissionInfo info);
    engine::Co GetMissionItemAnim(engine::Ref<engine::GameObject> target, int index, MissionKind kind, int sequence,
                                  bool scale, MissionInfo* _Mission, std::function<void()> action);
    engine::Co GetMissionItemAnim_Stele(engine::Ref<engine::GameObject> target, int index, MissionKind kind,
                                        int sequence, bool scale, int steletype, std::function<void()> action);
    void SetSkipButtonState(bool isOn);
    void ShufflingText();
    void BonusTime();
    engine::Co Co_BonusTimeEffect(engine::Ref<Board> board, bool truckbonus);
    void ComboText(int combo);
    void VisibleAdRewardBox();
    void JellyMon_Select(bool show);
    // Applies the selected booster (SelectCashItem) to the cell: the hammer, bomb or
    // lightning ability starts on the HUD's object at once (the booster's scene, the stock
    // and the buttons come with the boosters' screen); the lightning is refused on a cell
    // without a coloured piece and stays selected.
    void CashItemUse(Board* cell);
    CashItem SelectCashItem = CashItem::None;
    void setCheatClearClick();
    // The handler of every HUD button, given the pressed object; by its name: "Pause" opens
    // the pause popup (17) while the board waits for a move, or after a clear while no popup
    // is open. The buttons of the boosters, the skip button and the reward box come with
    // their screens.
    void ButtonClick(engine::GameObject* obj);
    // Its methods by name, for the layout's button bindings (StageLibrary::Register).
    static void RegisterMethods();

    // What the HUD was last asked to show.
    int m_ShownScore = 0;
    int m_ShownMoves = 0;
    bool m_SkipButtonShown = false;
    bool m_JellyMonSelectShown = false;

    // The gauge fill shown now (0..1).
    float GaugeFill() const { return m_GaugeFill; }

    // The stage's screen (GAMESTATE::ThreeMatch) needs nothing at a switch.
    void StartUI() override {}
    void EndUI() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Scales the label to `peak` and back, then shows text.
    void PopLabel(engine::UILabel* label, float peak, float up, float down, std::string text);
    void SetGaugeFill(float fill);
    // A world point of the board seen on the HUD (through the two cameras), z 0.
    engine::Vector3 BoardToHud(const engine::Vector3& world) const;
    // The flight of one picture along the curve to the slot; calls action on landing.
    engine::Co Co_FlyToSlot(engine::Ref<engine::GameObject> picture, engine::Vector3 start, int index, int sequence,
                            std::function<void()> action);

    float m_GaugeFill = 0.0f;
};
