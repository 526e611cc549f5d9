// The special missions' popups: the offer (popup 26), a ladder of five special stages per
// mission period with a pip per stage cleared and the next one blinking, whose play button
// starts special stage 10001 + CurrentPart x 10 + NowMissionLevel; and the reward (popup 27)
// after the fifth, the mission table's gold and one of each of its two reward boosters.
// The reward is paid once per mission period: collecting sets the stored mission level
// back to 0 at once, and a second collection of the same showing pays nothing.
// Layouts: data/UI/SpecialMissionPop.json, MissionRewardPop.json.
#pragma once
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"
#include "storage/Enums.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class SpecialMissionPop : public BackClickPop {
public:
    static constexpr int Index = 26;
    static constexpr float BlinkSeconds = 0.5f;
    static constexpr int FirstStage = 10001;

    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::UILabel> subtitletxt;
    engine::Ref<engine::UILabel> buttontxt;
    std::vector<engine::Ref<engine::GameObject>> missionlevel;
    int tempcnt = 0;

    // The special stage of the mission level (1-based stage number).
    static int SpecialStage(int currentPart, int level) { return FirstStage + currentPart * 10 + level; }

    void Init() override;
    void MissionLevelSetting();
    void PlayButtonClick();
    void ExitButtonClick();
    void BackButtonClick() override { ExitButtonClick(); }

    static void RegisterMethods();

private:
    void Bind();
    engine::Co NowMissionNotice();
    bool m_Bound = false;
};

class MissionRewardPop : public BackClickPop {
public:
    static constexpr int Index = 27;

    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::UILabel> getbutton;
    engine::Ref<engine::UILabel> goldtxt;
    std::vector<engine::Ref<engine::UISprite>> List_ItemSprite;
    int rewardgold = 0;
    std::vector<CashItem> List_Item;
    std::vector<int> List_ItemCnt;

    void Init() override;
    void RewardClick();
    void BackButtonClick() override { RewardClick(); }

    static void RegisterMethods();

private:
    bool m_Paid = true;
};
