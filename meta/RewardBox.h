// The in-stage advertisement balloon (MatchManager.RewardBox): in a random share of stages
// (Percentage, 7 %), after a random wait of play (30 to 119 s), a balloon drifts across the
// board once: it comes in from the right at a random height, rests in the middle from 9 s
// to 14 s and leaves to the left at 23 s. A tap offers a reward drawn from the free-box
// table (gold, one booster or extra moves) on the two-button popup (40) in return for a
// rewarded video; a video watched to its end pays the reward once, a cancelled one nothing.
// The balloon waits only while the board waits for a move in play and no tutorial page
// shows; bonus time closes it and the next stage draws it again.
//
// The balloon is the layout data/UI/RewardBalloon.json (the carrier "Shaft" with the
// balloon and its shine below it; the three booster reward glows "Effects/Effect0..2"),
// made when the component wakes, on the UI layer.
//
// Decisions of this build: a booster reward names its booster in the table's own column
// (FreeBox::item), not by the digits of its picture's name; each offer pays at most once,
// whatever the advertisement reports afterwards.
#pragma once
#include <array>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/RewardBalloon.h"
#include "storage/TableRows.h"

class RewardBox : public RewardBalloon {
public:
    static constexpr const char* Layout = "UI/RewardBalloon";
    static constexpr int OfferPopup = 40, ResultPopup = 39;
    static constexpr int OfferTitle = 239, OfferNotice = 240, ResultTitle = 145;
    static constexpr float StartX = 650.0f, HeightRange = 200.0f;
    static constexpr float HalfFlight = 9.0f, LeaveAt = 14.0f;

    engine::Ref<engine::GameObject> m_RewardBoxObj;
    engine::Ref<engine::GameObject> m_ShaftObj;
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_StartDelayTiem = 30;
    int m_ExtensionDelayTiem = 3;
    float m_Time = 0.0f;
    bool isPaly = false;
    int MaxCount = 1;
    int Count = 0;
    std::optional<FreeBox> m_CurrentReward;
    std::array<engine::Ref<engine::GameObject>, 3> ChshItemEffects;
    engine::Ref<engine::GameObject> Shine;
    int Percentage = 7;
    engine::Sequence m_Sequence;
    // Where the current flight starts and ends (the carrier's local space).
    engine::Vector3 m_Start, m_End;

    void Init();
    void ReStart() override {
        m_Restarted = true;
        Init();
    }
    // Hides the balloon and stops its shine (bonus time, and the offer declined).
    void Close() override;
    void PlayRewardBox(bool isMoveChoose);
    void ChooseCurrentReward(bool isMoveChoose);
    void OnCLickButton();
    void ShowAd();
    void RewardResult(bool success);
    void GoldSetting(int rewardmoney);
    void CashItemEffectdisable();
    void ResetTime();

    static void RegisterMethods();

protected:
    void Awake() override;
    // Enabled again: Init. At creation nothing plays yet (the stage's ReStart draws), so the
    // scene's build takes nothing from the random source.
    void OnEnable() override {
        if (m_Restarted) Init();
    }
    void Update() override;

private:
    // Pays reward once (the offer's video ended with a reward).
    void Pay(const FreeBox& reward);
    void StopFlight();
    void SetShown(bool shown);
    bool m_Restarted = false;
};
