// The result popup (popup index 18), opened by the stage-clear sequence after an ordinary
// stage was cleared. Its Init settles the stage once and for all, before any button: the
// stars of this play, the stage's record and best score, gold for every star reached for
// the first time, new stars onto the star total and the star chest's balance, the stored
// progress when the newest stage was cleared, achievements and leaderboards, and the rating
// popup at three points of the map. Everything is stored at once, so a game killed while the
// popup is open loses nothing.
//
// Then the show (GameResultPop_Show.cpp): the stars appear one by one (each star's clip
// raises starEffect, GoldPlusAni and NextSartAni on its ResultStarAni), the gold label rises
// by each star's gold, every new star flies into the star chest, a new best grows its
// badge, and the share and extra-gold buttons show at the end. A tap on the background
// skips to the end. The extra rewards: 10 free gold, 120 gold for a video, and a special
// chest for a video at most every three hours of network time. The ways on: next stage,
// replay, the world map (also the back key).
//
// Both chests on the popup are StarRewardBox controllers sharing the one chest popup (44):
// the star chest (Frame/Chest, star mode) opens once its balance holds the current chest's
// requirement; the special chest (on the special button, ad mode) opens after its video
// and, once its prizes are collected, starts the three-hour cool-down, stored as its end
// time so a restart keeps it.
//
// Layout data/UI/GameResultPop.json (paths in GameResultPop.cpp, Bind).
#pragma once
#include <array>
#include <string>

#include "platform/core/Co.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
class UISprite;
class UIButton;
}  // namespace engine
class StarRewardBox;

class GameResultPop : public BackClickPop {
public:
    static constexpr int Index = 18;
    static constexpr int RatePopup = 8;
    static constexpr int StarCount = 3;
    static constexpr int TitleText = 403;
    static constexpr int ScoreText = 402;
    static constexpr int FirstStarGoldRow = 7;  // BuyPrice rows 7, 8, 9: gold of star 1, 2, 3
    static constexpr const char* _RewardCoolTimeKey = "SPECIALREWARDTIME";
    static constexpr long long SpecialCoolSeconds = 3 * 3600;

    // ---- scene references (bound by path) ----
    std::array<engine::Ref<engine::GameObject>, StarCount> m_resultstar{};
    std::array<engine::Ref<engine::GameObject>, StarCount> effectstar{};
    std::array<engine::Ref<engine::GameObject>, StarCount> m_newscoreeffect{};
    std::array<engine::Ref<engine::GameObject>, StarCount> m_ResultRewardStar{};
    engine::Ref<engine::GameObject> RewardStarEndPosObj;
    engine::Ref<engine::UILabel> rewardgold;
    engine::Ref<engine::UILabel> myscore;
    engine::Ref<engine::UISprite> newscore;
    engine::Ref<engine::UILabel> titletxt;
    engine::Ref<engine::GameObject> share;
    std::array<engine::Ref<engine::GameObject>, StarCount> rewardgoldlist{};
    std::array<engine::Ref<engine::UILabel>, StarCount> rewardgoldtxtlist{};
    engine::Ref<engine::GameObject> m_scaleani;
    engine::Ref<engine::GameObject> AdObj;
    engine::Ref<engine::GameObject> AdCoverObj;
    engine::Ref<engine::GameObject> AdCoverObj_100;
    engine::Ref<engine::GameObject> AdCoverObj_Special;
    engine::Ref<engine::GameObject> AD_SpecialItemObj;  // the special button, carrying its chest
    engine::Ref<StarRewardBox> _StarRewardBox;          // the star chest on the popup
    engine::Ref<StarRewardBox> m_SpecialChest;          // the special chest (ad mode)
    engine::Ref<engine::UILabel> _RemainTime;
    engine::Ref<engine::UILabel> _MoneyBarLabel;

    // ---- the play settled ----
    int starcnt = 1;
    int nowscore = 0;
    int bestscore = 0;
    int beforestarcnt = 0;
    std::array<int, StarCount> rewardstarlist{};
    int totalrewardgold = 0;
    int bestStarCnt = 0;
    int _PrvToalStarCount = 0;

    bool resultskipchk = false;
    bool nextlevelclickchk = false;
    bool _isGetCoin10 = false;
    bool _isGetCoin100 = false;
    bool _isClickPopupButton = false;

    // ---- the show ----
    int nowMoney = 0;
    int addmoney = 0;
    int movegab = 0;
    int nowcnt = 0;
    int nowgold = 0;
    int addgold = 0;
    int bgclickcnt = 0;
    bool firstskipchk = false;
    bool secondskipchk = false;
    bool playbuttondisplaychk = false;
    bool RewardTruckPopchk = false;
    bool additionalGoldUsed = false;
    int nowgold_box = 0;
    int StartCount = 0;

    static constexpr int AddFreeCoin_10 = 10;
    static constexpr int AddFreeCoin_100 = 120;

    void Init() override;
    void BackButtonClick() override { PlayExit(); }

    // ways on
    void nextlevelclick();
    void restartclick();
    void PlayExit();
    // extra rewards
    void OnClickStarReward();
    void OnAdditionalCoinButtonClick();
    void OnAdditionalADCoinButtonClick();
    void EndAdCoinCallback(bool _isSuccess);
    void OnAdditionalADSpecialItemButtonClick();
    void EndAdSpecialCallback(bool _isSuccess);
    bool CheckSpecialRewardCoolTime();
    void OnClickShareScreenShot();
    void CheckPurchase();

    // the show (GameResultPop_Show.cpp)
    void starEffect();
    void RewardGoldSetting();
    void ResultStarNext();
    void BgClickEvent();
    void AddMyGold();
    void Vib_Start();
    void Vib_End();
    void particledisable();
    std::string GetRewardGoldFormat(int _nowGold, int _additionalGold) const;

    void SpecialItemInit();
    // The star chest holds its requirement.
    bool isRewardReady() const;

    static void RegisterMethods();

protected:
    void OnDisable() override;

private:
    void Bind();
    void ResetOpening();
    void SettleStars();
    void rewardachive();
    void NewStars();
    void NextStageSetting();
    void OfferButtons();
    void StarChestInit();
    void ArmStarChestEnd();
    void SetStarCountLabel(int count);
    void EndStarRewardLabelSetting();
    void ChestPulse(bool on);
    void SpecialRewardEnd();
    void ShowCovers();
    void laststarsetting();
    void RewardStarAni();
    void StartGoldStep();
    void ShowBadge(int height);

    engine::Co ResultStarAniSeq();
    engine::Co rewardgoldani();
    engine::Co ButtonDiaplay();
    engine::Co BestScoreDisplay();
    engine::Co moneyadd();
    engine::Co StarFlight(int index);
    engine::Co SpecialCountdown(long long seconds);

    engine::CoHandle m_BestScore;
    engine::CoHandle m_Countdown;
    engine::CoHandle m_Money;
    engine::CoHandle m_Reveal;
    bool m_MoneyCounting = false;  // the count-up holds the input
};

// On each star of the result: the events of the star's reveal clip.
class ResultStarAni : public engine::Component {
public:
    engine::Ref<GameResultPop> m_gameresultpop;
    void starEffect();
    void GoldPlusAni();
    void NextSartAni();
};
