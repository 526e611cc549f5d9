// The in-stage heads-up display: stage and move labels, the score gauge with three stars,
// the goal slots, the boosters, the bonus-time skip button and the floating texts.
//
// Stand-in until the HUD is built: it draws nothing. Every operation the match engine calls
// is here with its contract's observable part (the callbacks of the timed sequences are
// called, the labels' values are kept) and is recorded by name in `List_Calls`, so tests
// can assert on what the board asked of the HUD.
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
#include "storage/Enums.h"
#include "storage/Stage.h"

class Board;

class UI_ThreeMatch : public engine::Component {
public:
    // Set when the HUD is created, cleared when it goes.
    static inline UI_ThreeMatch* Instance = nullptr;

    struct ScoreTextCall {
        int score = 0;
        engine::Vector3 pos;
        ColorType color = ColorType::None;
    };

    bool StarGaugeSetting = false;
    std::array<std::int32_t, 3> CashUseCnt{};
    engine::Ref<engine::GameObject> Top_Point;
    engine::Ref<engine::GameObject> Bottom_Point;
    std::vector<std::int32_t> MissionCount = std::vector<std::int32_t>(4, 0);

    void UI_Init();
    void ScoreUIInit();
    void ScoreUpdate(int score, bool init);
    void ScoreText(int Score, engine::Vector3 pos, ColorType type);
    void MoveLimitSetting(int cnt);
    void MoveWarning();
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
    // Applies the selected booster to the cell (the stand-in only keeps the cell).
    void CashItemUse(Board* cell);
    void setCheatClearClick();

    // What the HUD shows now.
    int m_ShownScore = 0;
    int m_ShownMoves = 0;
    bool m_SkipButtonShown = false;
    bool m_JellyMonSelectShown = false;

    std::vector<std::string> List_Calls;
    std::vector<ScoreTextCall> List_ScoreText;
    std::vector<engine::Ref<Board>> List_CashItemUse;

    // How many times the named operation was called.
    int CallCount(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
