// The in-stage heads-up display: stage and move labels, the score gauge with three stars,
// the goal bar with its four slots and the goal pictures that fly into them, the three
// booster buttons and the booster scenes over the board, the bonus-time skip button and
// banner, the floating scores and the shuffle notice, the input blocker and the jelly
// monster's hint, and the pause button.
//
// The HUD is the layout file data/UI/UI_ThreeMatch.json, drawn by the UI toolkit; its
// flying and floating objects are layout files of their own (data/UI/PF_*.json) kept as
// templates and taken from the object pool. The scene builder (shell/GameScene) applies the
// layout to the HUD's object and hands its widgets over in the fields below; every one may
// be missing, and then only the drawing is left out (the timings, counts, sounds and
// callbacks stay the same). Its buttons call ButtonClick with the pressed object.
//
// Every operation the match engine calls is recorded by name (engine::RecordCall, receiver
// "UI_ThreeMatch"), and what the HUD was last asked to show is kept in m_ShownScore /
// m_ShownMoves at once (the labels follow when their pop ends), so tests can assert on what
// the board asked of the HUD.
//
// Decisions of this build:
// - A booster's scene holds the board (MatchManager::m_CashItemScene) from the touch until
//   its strike, so no swap starts under the hammer, the bomb or the cloud; the lightning's
//   charge after the strike counts as a pending hit of the ability.
// - A stage start (UI_Init) ends the flights of the previous play: their pictures go back to
//   the pool and their landings never reach the new play's goal bar.
// - A score gauge whose stage has no third-star score stays empty and lights no star.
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
class BonusSkipButton;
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
    // The booster purchase popup.
    static constexpr int ItemBuyPopup = 15;
    static constexpr int PausePopup = 17;
    // Drawing depths of a selected booster's button are raised by this, over the blocker.
    static constexpr int SelectedDepthRaise = 1001;
    // How long the boosters' scenes take to their strike when their object has no clip.
    static constexpr float HammerStrike = 0.55f;
    static constexpr float BombStrike = 1.2f;
    static constexpr float ThunderStrike = 0.8f;

    // Tall screens: the HUD keeps its scale (set by the title's ratio setting).
    static inline bool _isFixScale = false;

    bool StarGaugeSetting = false;
    std::array<std::int32_t, 3> CashUseCnt{};
    engine::Ref<engine::GameObject> Top_Point;
    engine::Ref<engine::GameObject> Bottom_Point;
    std::vector<std::int32_t> MissionCount = std::vector<std::int32_t>(4, 0);
    std::vector<bool> MissionOnOff = std::vector<bool>(4, false);
    std::array<bool, 4> MissionStartCheck{};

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

    // The boosters (0 hammer, 1 bomb, 2 lightning): the stock number, the plus badge shown
    // with no stock, the lock cover, the unlock glow, and the stage each unlocks on.
    std::vector<engine::Ref<engine::UILabel>> List_CashItemLabel;
    std::vector<engine::Ref<engine::GameObject>> List_CashItemPlus;
    std::vector<engine::Ref<engine::GameObject>> List_CashItem;
    std::vector<engine::Ref<engine::GameObject>> List_CashItemUnLockEffect;
    std::vector<int> List_CashItemUnLock = {1, 1, 1};
    // The scenes over the board: templates with a legacy clip (the bomb's scene plays the
    // clip of its child "Bomb").
    engine::Ref<engine::GameObject> PF_Cash_Hammer;
    engine::Ref<engine::GameObject> PF_Cash_Bomb;
    engine::Ref<engine::GameObject> PF_Cash_Thunder;
    engine::Ref<engine::GameObject> SelectCashItemObject;
    CashItem SelectCashItem = CashItem::None;
    // The booster the purchase popup (15) was last opened for.
    CashItem ItemBuyKind = CashItem::None;
    // The input blocker shown while a booster or a full jelly monster is selected, and the
    // jelly monster's hint.
    engine::Ref<engine::GameObject> UI_Block;
    engine::Ref<engine::GameObject> UI_JellyMonText;

    // Floating texts and bonus time: the floating score (a label), the notice (Text_Ani),
    // the bonus banner, the low-moves warning and the skip button.
    engine::Ref<engine::GameObject> PF_ScoreText;
    engine::Ref<engine::GameObject> PF_TextCombo;
    engine::Ref<engine::GameObject> PF_TextBonus;
    engine::Ref<engine::GameObject> PF_MoveWarning;
    engine::Ref<engine::GameObject> _BonusTimeSkipObj;
    // Particle templates: a star lighting on the gauge, a goal slot's update (two per slot,
    // played in turn, made at first activation), a stele piece breaking free.
    engine::Ref<engine::GameObject> PF_GetStarEffect;
    engine::Ref<engine::GameObject> PF_GetStarEffect2;
    engine::Ref<engine::GameObject> PF_StelePiece;
    std::vector<engine::Ref<engine::GameObject>> MissionStartEffect;

    // The fill and outline of a floating score by the colour of the piece that scored.
    static engine::Color ScoreTextColor(ColorType type);
    static engine::Color ScoreTextOutline(ColorType type);

    // ---- life cycle ----
    // The screen switch (GAMESTATE::ThreeMatch): the HUD's object shows and hides.
    void StartUI() override;
    void EndUI() override;
    void UI_Init();

    // ---- labels and the score gauge ----
    void ScoreUIInit();
    void ScoreUpdate(int score, bool init);
    void MoveLimitSetting(int cnt);
    void MoveWarning();
    // The moves label's colours back to normal (the goal popup calls it when filled and closed).
    void StartUI_Animation(bool anim);
    engine::Co CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback);
    void VisibleAdRewardBox();
    void JellyMon_Select(bool show);

    // ---- goals ----
    void MissionInit(std::vector<MissionInfo> listInfo, bool isScoreMission);
    void MissionUpdate(int index, MissionInfo info);
    engine::Co GetMissionItemAnim(engine::Ref<engine::GameObject> target, int index, MissionKind kind, int sequence,
                                  bool scale, MissionInfo* _Mission, std::function<void()> action);
    engine::Co GetMissionItemAnim_Stele(engine::Ref<engine::GameObject> target, int index, MissionKind kind,
                                        int sequence, bool scale, int steletype, std::function<void()> action);

    // ---- floating texts and bonus time ----
    void ScoreText(int Score, engine::Vector3 pos, ColorType type);
    void SetSkipButtonState(bool isOn);
    void ShufflingText();
    void BonusTime();
    engine::Co Co_BonusTimeEffect(engine::Ref<Board> board, bool truckbonus);
    void ComboText(int combo);

    // ---- boosters ----
    // Selects a booster, or deselects with None (only while the board waits for a move).
    void CashItemSelect(CashItem c_item);
    // Applies the selected booster to the cell the player touched: the lightning only on a
    // coloured piece (else it stays selected); spends it at once and plays its scene.
    void CashItemUse(Board* cell);
    // Spends the selected booster (stock − 1, stored) and deselects it.
    void CashItemUseApply();
    // The button of booster index from the stock.
    void CashItemUpdate(int index);
    engine::Co C0_CashItemUse(engine::Ref<Board> board, CashItem c_item);
    engine::Co Co_Hammer_Scene(engine::Ref<Board> board, std::function<void()> ability);
    engine::Co Co_Bomb_Scene(engine::Ref<Board> board, std::function<void()> ability);
    engine::Co Co_Thunder_Scene(engine::Ref<Board> board, std::function<void()> ability);
    // A booster's scene is on its way to its strike: the board takes no touch meanwhile.
    bool CashItemScenePlaying() const { return m_CashScenes > 0; }

    void setCheatClearClick();
    // The handler of every HUD button, given the pressed object, by its name: "Pause",
    // "SkipButton", "C_Item1".."C_Item3" (the boosters), "Button_Start", "Button_End".
    void ButtonClick(engine::GameObject* obj);
    // Its methods by name, for the layout's button bindings (StageLibrary::Register).
    static void RegisterMethods();

    // What the HUD was last asked to show.
    int m_ShownScore = 0;
    int m_ShownMoves = 0;
    bool m_SkipButtonShown = false;
    bool m_JellyMonSelectShown = false;

    // A world point of the board as the screen shows it, in the HUD's world space: through
    // the board camera to a screen point and through the screen camera back, z 0.
    static engine::Vector3 BoardToHud(const engine::Vector3& world);

    // The gauge fill shown now (0..1).
    float GaugeFill() const { return m_GaugeFill; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Scales the label to `peak` and back, then shows text.
    void PopLabel(engine::UILabel* label, float peak, float up, float down, std::string text);
    void SetGaugeFill(float fill);
    // The flight of one picture along the curve to the slot; calls action on landing
    // unless the play it started in has ended.
    engine::Co Co_FlyToSlot(engine::Ref<engine::GameObject> picture, engine::Vector3 start, int index, int sequence,
                            std::function<void()> action);
    // The goal-start effect of a slot (two alternating ones per slot).
    void PlayMissionStartEffect(int index);
    // The particles of a stele piece breaking free, in the shape's box.
    void StelePieceBurst(const engine::Vector3& at, int steletype);
    // Pools of the HUD's templates, made on first activation.
    void CreatePools();
    // A pooled object of the template under the HUD (null without template or pool).
    engine::GameObject* FromPool(const engine::Ref<engine::GameObject>& templ);
    void Restore(engine::GameObject* obj);
    // Raises (or lowers back) the drawing depths under the selected booster's button.
    void RaiseSelectedButton(bool raise);
    bool BoosterLocked(int index) const;
    int StageNumber() const;
    // The booster's scene object from its pool, over the cell and moved by offset.
    engine::GameObject* SceneOver(const engine::Ref<engine::GameObject>& templ, Board* cell,
                                  const engine::Vector3& offset);
    // Waits until the clip of the object has stopped (or `fallback` seconds without one).
    engine::Co Co_WaitClip(engine::Ref<engine::GameObject> obj, float fallback);

    float m_GaugeFill = 0.0f;
    bool m_PoolsMade = false;
    int m_CashScenes = 0;
    // The booster button pressed last, until its booster is selected.
    engine::Ref<engine::GameObject> m_PressedButton;
    // Counts stage starts; a flight lands only in the play it started in.
    int m_Play = 0;
    std::vector<engine::Ref<engine::GameObject>> m_Flying;
};
