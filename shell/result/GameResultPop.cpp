/*
 * Settles a cleared stage when the popup opens, then handles the extra offers and the ways on from
 * it. Init does the settlement up front: score and stars go into the stage's record, gold and
 * reward stars into the save, before the reveal coroutine is started. The star counts left by
 * SettleStars drive the gold and star steps after it. Extra gold comes from a free button and from
 * a video, each paid at most once per opening, while the special chest is held back by a stored
 * cool-down time. The exits share _isClickPopupButton, so that one choice shuts out the others.
 */
#include "shell/result/GameResultPop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "match/MatchManager.h"
#include "meta/StarRewardBox.h"
#include "meta/StageItemManager.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdManager.h"
#include "services/ShareScreenShot.h"
#include "shell/GameManager.h"
#include "shell/NetworkTime.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/Stage.h"
#include "storage/TableDataManager.h"

namespace {
std::string Text(int id) { return TableDataManager::Instance()->GetLocalizeText(id); }

// Returns the gold in one row of the price table. A row outside the table is logged and pays 0, so
// a short table costs that star's gold but does not stop the settlement.
int BuyPriceRow(int position) {
    const auto& rows = TableDataManager::Instance()->m_buyprice;
    if (position >= 0 && position < static_cast<int>(rows.size())) return rows[static_cast<std::size_t>(position)].buyprice;
    engine::Log::Error("GameResultPop: the price table has no row " + std::to_string(position) + "; that star pays 0 gold");
    return 0;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

std::string Two(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "0{hours}:{mm}:{ss}", hours "0" when none.
std::string RemainText(long long seconds) {
    // For 3725 seconds this gives h = 1, m = 62 % 60 = 2 and s = 5, shown as "01:02:05". The
    // leading 0 is fixed, so 36000 seconds read "010:00:00".
    const long long h = seconds / 3600;
    const long long m = (seconds / 60) % 60;
    const long long s = seconds % 60;
    return "0" + std::to_string(h) + ":" + Two(m) + ":" + Two(s);
}

// The stored end of the cool-down, written by NetworkTime::ToText ("yyyy-MM-dd HH:mm:ss", UTC).
std::optional<NetworkTime::DateTime> ParseTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The extra %c catches trailing text: a matching time fills exactly six fields, while one with
    // a character after the seconds fills seven and is refused, as is a text that breaks off
    // early.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // sscanf takes any integers, so the calendar check refuses dates such as 2023-02-30 and the
    // ranges refuse times such as 24:00:00.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return time_point_cast<milliseconds>(sys_days{date} + hours{h} + minutes{mi} + seconds{s});
}

// Gives the save held inside the live GameRoot, or null when there is none. GameRoot owns it, so
// callers fetch it anew and test it instead of keeping the pointer.
GameData* Save() {
    GameRoot* game = GameRoot::Instance;
    return game != nullptr ? &game->m_GameData : nullptr;
}

// With no save the answer is true, so the exits bring up no banner when the setting cannot be
// read.
bool AdsRemoved() {
    const GameData* save = Save();
    return save == nullptr || save->AdsFreeChk;
}

// Gives 0 when no match is alive, so the offers' analytics events can still be sent.
int PlayedStage() {
    const MatchManager* match = MatchManager::Instance;
    return match != nullptr ? match->m_StageIndex : 0;
}
}  // namespace

// Handlers are found by string, so each name must match the layouts and clips letter for letter,
// "NextSartAni" included. The last three belong to the ResultStarAni component on the stars, not
// to the popup.
void GameResultPop::RegisterMethods() {
    engine::Methods::Register("nextlevelclick", &GameResultPop::nextlevelclick);
    engine::Methods::Register("restartclick", &GameResultPop::restartclick);
    engine::Methods::Register("PlayExit", &GameResultPop::PlayExit);
    engine::Methods::Register("OnClickStarReward", &GameResultPop::OnClickStarReward);
    engine::Methods::Register("OnAdditionalCoinButtonClick", &GameResultPop::OnAdditionalCoinButtonClick);
    engine::Methods::Register("OnAdditionalADCoinButtonClick", &GameResultPop::OnAdditionalADCoinButtonClick);
    engine::Methods::Register("OnAdditionalADSpecialItemButtonClick", &GameResultPop::OnAdditionalADSpecialItemButtonClick);
    engine::Methods::Register("OnClickShareScreenShot", &GameResultPop::OnClickShareScreenShot);
    engine::Methods::Register("BgClickEvent", &GameResultPop::BgClickEvent);
    engine::Methods::Register("Vib_End", &GameResultPop::Vib_End);
    engine::Methods::Register("starEffect", &ResultStarAni::starEffect);
    engine::Methods::Register("GoldPlusAni", &ResultStarAni::GoldPlusAni);
    engine::Methods::Register("NextSartAni", &ResultStarAni::NextSartAni);
}

// Looks up the layout's objects by path. Each reference is searched for only while it is empty, so
// Init and CheckPurchase can both call this, and a part that was not found is tried again at the
// next call.
void GameResultPop::Bind() {
    using engine::UILayout;
    engine::GameObject* root = gameObject();
    for (int i = 0; i < StarCount; ++i) {
        const std::string n = std::to_string(i);
        if (!m_resultstar[i]) {
            m_resultstar[i] = UILayout::FindObject(root, "Frame/Stars/Star" + n);
            // A star gets its link back to the popup at the moment it is first found; one without
            // a ResultStarAni is left unlinked.
            if (auto* ani = m_resultstar[i] ? m_resultstar[i]->GetComponent<ResultStarAni>() : nullptr) {
                ani->m_gameresultpop = this;
            }
        }
        if (!effectstar[i]) effectstar[i] = UILayout::FindObject(root, "Frame/Stars/Effect" + n);
        if (!m_ResultRewardStar[i]) m_ResultRewardStar[i] = UILayout::FindObject(root, "Frame/Stars/Star" + n + "/Fly");
        if (!m_newscoreeffect[i]) m_newscoreeffect[i] = UILayout::FindObject(root, "Frame/NewBest/Effect" + n);
        if (!rewardgoldlist[i]) rewardgoldlist[i] = UILayout::FindObject(root, "Frame/StarGold/Gold" + n);
        if (!rewardgoldtxtlist[i]) rewardgoldtxtlist[i] = UILayout::Find<engine::UILabel>(root, "Frame/StarGold/Gold" + n + "/Label");
    }
    if (!titletxt) titletxt = UILayout::Find<engine::UILabel>(root, "Frame/Title");
    if (!myscore) myscore = UILayout::Find<engine::UILabel>(root, "Frame/Score");
    if (!newscore) newscore = UILayout::Find<engine::UISprite>(root, "Frame/NewBest/Badge");
    if (!m_scaleani) m_scaleani = UILayout::FindObject(root, "Frame/RewardGold");
    if (!rewardgold) rewardgold = UILayout::Find<engine::UILabel>(root, "Frame/RewardGold/Label");
    if (!share) share = UILayout::FindObject(root, "Frame/Share");
    if (!AdObj) AdObj = UILayout::FindObject(root, "Frame/Offers");
    if (!AdCoverObj) AdCoverObj = UILayout::FindObject(root, "Frame/Offers/Free/Cover");
    if (!AdCoverObj_100) AdCoverObj_100 = UILayout::FindObject(root, "Frame/Offers/Video/Cover");
    if (!AdCoverObj_Special) AdCoverObj_Special = UILayout::FindObject(root, "Frame/Offers/Special/Cover");
    if (!_RemainTime) _RemainTime = UILayout::Find<engine::UILabel>(root, "Frame/Offers/Special/Time");
    if (!_StarRewardBox) {
        engine::GameObject* chest = UILayout::FindObject(root, "Frame/Chest");
        if (chest != nullptr) _StarRewardBox = chest->GetComponent<StarRewardBox>();
        if (!_StarRewardBox) engine::Log::Error("GameResultPop: Frame/Chest carries no StarRewardBox; the star chest stays shut");
    }
    if (!AD_SpecialItemObj) {
        AD_SpecialItemObj = UILayout::FindObject(root, "Frame/Offers/Special");
        // The special chest is a second StarRewardBox, carried by the offer button itself and
        // separate from the star chest above.
        if (AD_SpecialItemObj) m_SpecialChest = AD_SpecialItemObj->GetComponent<StarRewardBox>();
        if (!m_SpecialChest) engine::Log::Error("GameResultPop: the special button carries no StarRewardBox; its video opens no chest");
    }
    if (!RewardStarEndPosObj) RewardStarEndPosObj = UILayout::FindObject(root, "Frame/Chest/Icon");
    if (!_MoneyBarLabel) _MoneyBarLabel = UILayout::Find<engine::UILabel>(root, "Frame/Money/Label");
}

// ---- opening: the settlement ----

void GameResultPop::ResetOpening() {
    // The same popup object can open again, so the marks of the last clear are wiped first. A
    // leftover _isGetCoin10 would keep the free gold covered, and a leftover _isClickPopupButton
    // would make restartclick and PlayExit ignore their clicks.
    _isGetCoin10 = _isGetCoin100 = additionalGoldUsed = _isClickPopupButton = false;
    nowgold_box = totalrewardgold = bgclickcnt = 0;
    firstskipchk = secondskipchk = playbuttondisplaychk = RewardTruckPopchk = false;
    resultskipchk = nextlevelclickchk = false;
    nowgold = addgold = nowcnt = 0;
    // The gold label's step count belongs to this opening: the rule "third and later steps
    // that show no gold cover the offers" must not carry over from earlier clears.
    StartCount = 0;
    rewardstarlist = {};
    if (GameRoot* game = GameRoot::Instance) game->m_restatchk = false;
    Show(share, true);
    if (newscore) newscore->gameObject()->SetActive(false);
    if (_StarRewardBox) _StarRewardBox->transform()->localScale = engine::Vector3::one();
    ChestPulse(false);
    const int stage = StageItemManager::Instance()->nowplaystage;
    if (titletxt) titletxt->SetText(Text(TitleText) + " " + std::to_string(stage + 1));
    if (rewardgold) rewardgold->SetText("+" + std::to_string(nowgold));
    // The stars start hidden for the reveal, while all gold marks start shown; rewardachive then
    // hides those of stars owned before.
    for (int i = 0; i < StarCount; ++i) {
        Show(m_resultstar[i], false);
        Show(m_ResultRewardStar[i], false);
        Show(rewardgoldlist[i], true);
    }
    particledisable();
}

// The order matters. SettleStars takes the old record's values before overwriting them,
// rewardachive and NewStars need the star counts it leaves, and OfferButtons needs the total that
// rewardachive adds up, since a total of 0 covers the gold offers. SpecialItemInit comes after
// StarChestInit, which leaves the special chest as the controller bound last.
void GameResultPop::Init() {
    Bind();
    ResetOpening();
    SettleStars();
    // The chest on the popup shows the balance before the new stars fly in.
    StarChestInit();
    rewardachive();
    NewStars();
    NextStageSetting();
    OfferButtons();
    m_Reveal = StartCoroutine(ResultStarAniSeq());

    GameData* save = Save();
    StageItemManager* stages = StageItemManager::Instance();
    GameRoot* game = GameRoot::Instance;
    // TotalnowStage counts from 0, so 24, 49 and 99 are the stages shown as 25, 50 and 100. The
    // test looks at the newest stage and not at the one just played, so replaying an older stage
    // can also bring up the rate popup while RateRecodeChk is unset.
    const int newest = stages->TotalnowStage;
    if (save != nullptr && game != nullptr && !save->RateRecodeChk && (newest == 24 || newest == 49 || newest == 99)) {
        game->m_ratepopchk = true;
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        // Popup_Push takes no argument, so the index has to be set before the call.
        popups->popup_index = RatePopup;
        popups->Popup_Push();
    }
    if (_MoneyBarLabel && save != nullptr) _MoneyBarLabel->SetText(std::to_string(save->MyGold));
    SpecialItemInit();
    CheckPurchase();
    AdManager::ShowBanner(false);
    Popup_Manager::INSTANCE()->adddisplaysetting();
}

// Turns the match's score into stars and merges the result into the stage's record. The old best
// score and star count are kept in bestscore and beforestarcnt first, because the later steps pay
// only for what is new.
void GameResultPop::SettleStars() {
    GameData* save = Save();
    const MatchManager* match = MatchManager::Instance;
    if (save == nullptr || match == nullptr) {
        engine::Log::Error("GameResultPop: no save or no stage to settle; nothing is recorded");
        return;
    }
    const int stage = match->m_StageIndex;
    SSD record = save->SSD_GetData(stage);
    bestscore = record.BestScore;
    beforestarcnt = record.BestStartCnt;
    nowscore = match->GameScore;
    // A cleared stage is worth one star whatever the score. With scoreStar2 = 1000 and scoreStar3
    // = 2000, a score of 1500 gives 2, and 2500 passes both tests and gives 2 + 1 = 3. Without
    // m_CSD it stays at 1.
    starcnt = 1;
    if (match->m_CSD) {
        if (nowscore >= match->m_CSD->scoreStar2) starcnt = 2;
        if (nowscore >= match->m_CSD->scoreStar3) starcnt += 1;
    }
    starcnt = std::min(starcnt, StarCount);
    if (myscore) myscore->SetText(Text(ScoreText) + " : " + std::to_string(nowscore));
    // The recorded bests never go down: after a 3-star clear, a 1-star replay keeps 3 in the
    // record, while starcnt stays 1 for this opening.
    record.BestScore = std::max(nowscore, bestscore);
    record.BestStartCnt = std::max(starcnt, beforestarcnt);
    save->SetBestStarCount(stage, record.BestStartCnt, false);
    save->SSD_Save(stage, record);
    bestStarCnt = record.BestStartCnt;
    if (save->MyBestScore < nowscore) {
        if (GameManager* gm = GameManager::Instance) gm->GPGS_LeaderBoardUpdate(0, nowscore);
    }
}

// Pays gold for the stars that are new on this stage. With beforestarcnt = 1 and starcnt = 3, star
// 0 pays nothing and stars 1 and 2 pay the price rows FirstStarGoldRow + 1 and + 2. A star that
// was not reached still gets its price on the label but is left out of the total.
void GameResultPop::rewardachive() {
    GameData* save = Save();
    for (int i = 0; i < StarCount; ++i) {
        // Stars owned before earn nothing again.
        rewardstarlist[i] = beforestarcnt >= 0 && i >= beforestarcnt ? BuyPriceRow(FirstStarGoldRow + i) : 0;
        if (rewardgoldtxtlist[i]) rewardgoldtxtlist[i]->SetText(std::to_string(rewardstarlist[i]));
        const bool owned = i < beforestarcnt;
        Show(rewardgoldlist[i], !owned);
    }
    for (int i = 0; i < starcnt; ++i) totalrewardgold += rewardstarlist[i];
    if (save != nullptr) {
        save->MyGold = GameData::AddClamped(save->MyGold, totalrewardgold, "MyGold");
        if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(save->MyGold));
        SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
    }
    StageItemManager::Instance()->rewardstar = bestStarCnt;
}

// Credits newly won stars to both MyStar and MyRewardStar, the second being the count shown on the
// chest. Going from 1 star to 3 gives d = 2; an equal or worse result returns with nothing added.
void GameResultPop::NewStars() {
    GameData* save = Save();
    if (save == nullptr) return;
    // Taken before the new stars are added, and also when there are none, so it holds the balance
    // the popup opened with.
    _PrvToalStarCount = save->MyRewardStar;
    if (starcnt <= beforestarcnt) return;
    const int d = starcnt - beforestarcnt;
    save->MyStar = GameData::AddClamped(save->MyStar, d, "MyStar");
    save->MyRewardStar = GameData::AddClamped(save->MyRewardStar, d, "MyRewardStar");
    SecurityPlayerPrefs::SetInt("MyStar", save->MyStar);
    SecurityPlayerPrefs::SetInt("MyRewardStar", save->MyRewardStar);
    StageItemManager* stages = StageItemManager::Instance();
    // Set for a stage that already had stars or that lies before the newest one; a first clear of
    // the newest stage leaves the flag alone.
    if (beforestarcnt > 0 || stages->nowplaystage < stages->TotalnowStage) stages->stagestarchange = true;
    if (GameManager* gm = GameManager::Instance) {
        gm->GPGS_AchivenmentCompare(AchievementType::Star, save->MyStar);
        gm->GPGS_LeaderBoardUpdate(3, save->MyStar);
    }
}

// Acts only while nextplaychk is set. newstageclear is raised and the progress is reported before
// the two returns below, so both happen even when the next stage is not stored.
void GameResultPop::NextStageSetting() {
    StageItemManager* stages = StageItemManager::Instance();
    if (!stages->nextplaychk) return;
    if (GameRoot* game = GameRoot::Instance) game->newstageclear = true;
    if (GameManager* gm = GameManager::Instance) {
        gm->GPGS_LeaderBoardUpdate(2, stages->TotalnowStage + 1);
        gm->GPGS_AchivenmentCompare(AchievementType::Stage, stages->TotalnowStage + 1);
    }
    if (stages->CheckLastStageItem()) return;
    // A closed gate keeps the next stage shut on the map: storing it now would open it
    // after a restart.
    if (stages->HeldAtGate() && !stages->GateOpenNow()) return;
    engine::Log::Info("GameResultPop : " + std::to_string(stages->CurrentPart) + " " + std::to_string(stages->CurrentStage + 1));
    // The keys are part of the stored data: a value saved as "CurrenPart" is not found under
    // another spelling. Only the stored number moves on here; stages->CurrentStage itself keeps
    // its value.
    SecurityPlayerPrefs::SetInt("CurrenPart", stages->CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", stages->CurrentStage + 1);
}

// A cover stays on when its gold was taken in this opening or when there is no gold to show. With
// totalrewardgold = 0, as after a replay without new stars, both offers are covered; with 60 and
// only the free gold taken, the free one is covered and the video one is open.
void GameResultPop::ShowCovers() {
    Show(AdCoverObj, true);
    if (!_isGetCoin10) Show(AdCoverObj, totalrewardgold <= 0);
    Show(AdCoverObj_100, true);
    if (!_isGetCoin100) Show(AdCoverObj_100, totalrewardgold <= 0);
}

void GameResultPop::OfferButtons() {
    ShowCovers();
    Show(AdObj, true);
    // The special offer starts uncovered with its time hidden, because CheckSpecialRewardCoolTime
    // only switches these two on, never off.
    if (_RemainTime) _RemainTime->gameObject()->SetActive(false);
    Show(AdCoverObj_Special, false);
    CheckSpecialRewardCoolTime();
}

// Binds first, so the money label can be refreshed even if Init has not run yet.
void GameResultPop::CheckPurchase() {
    Bind();
    const GameData* save = Save();
    if (_MoneyBarLabel && save != nullptr) _MoneyBarLabel->SetText(std::to_string(save->MyGold));
}

void GameResultPop::OnDisable() {
    ChestPulse(false);
    // A count-up cut short by the close gives the input back.
    if (m_MoneyCounting) {
        m_MoneyCounting = false;
        if (GameRoot* game = GameRoot::Instance) game->m_isTouch = true;
    }
}

// ---- the star chest on the popup ----

void GameResultPop::StarChestInit() {
    if (!_StarRewardBox) return;
    // In this class the star chest passes false to Init, ReSetCallback and OnClickReward, and the
    // special chest passes true.
    _StarRewardBox->Init(false);
    _StarRewardBox->ReSetCallback(false);
    ArmStarChestEnd();
}

// What a collection of the star chest leaves on the popup: the pulse while another chest is
// ready, and the gold it paid. Armed for every opening: the chest runs it once.
void GameResultPop::ArmStarChestEnd() {
    // The callback holds a reference it can test instead of a bare this, and does nothing when the
    // popup is gone by the time the chest ends.
    engine::Ref<GameResultPop> self(this);
    _StarRewardBox->_EndRewardCallback = [self] {
        if (!self) return;
        self->ChestPulse(self->isRewardReady());
        const GameData* save = Save();
        if (self->_MoneyBarLabel && save != nullptr) self->_MoneyBarLabel->SetText(std::to_string(save->MyGold));
    };
}

bool GameResultPop::isRewardReady() const { return _StarRewardBox && _StarRewardBox->isRewardReady(); }

void GameResultPop::SetStarCountLabel(int count) {
    if (_StarRewardBox) _StarRewardBox->SetStarCountLabel(std::to_string(count));
}

// Switches the chest's Glow child. Switching off also sets the chest back to its normal scale, so
// a pulse that is cut short leaves no odd size behind.
void GameResultPop::ChestPulse(bool on) {
    if (!_StarRewardBox) return;
    engine::GameObject* pulse = engine::UILayout::FindObject(_StarRewardBox->gameObject(), "Glow");
    if (pulse != nullptr) pulse->SetActive(on);
    if (!on) _StarRewardBox->transform()->localScale = engine::Vector3::one();
}

// Puts the saved MyRewardStar on the chest, so the label ends on the real balance whatever count
// it showed before.
void GameResultPop::EndStarRewardLabelSetting() {
    const GameData* save = Save();
    SetStarCountLabel(save != nullptr ? save->MyRewardStar : 0);
    if (_StarRewardBox) _StarRewardBox->transform()->localScale = engine::Vector3::one();
    ChestPulse(isRewardReady());
}

void GameResultPop::OnClickStarReward() {
    if (_isClickPopupButton || !_StarRewardBox) return;
    // The chest popup answers the controller bound last (the special chest after Init).
    _StarRewardBox->ReSetCallback(false);
    ArmStarChestEnd();
    _StarRewardBox->OnClickReward(false);
}

// ---- extra gold ----

void GameResultPop::OnAdditionalCoinButtonClick() {
    // The cover doubles as the lock: while it shows, the gold is taken or not on offer. It goes on
    // before the payment, so a second click gets nothing, but after the check for a save, so that
    // a click that cannot pay leaves the offer open.
    if (Shown(AdCoverObj)) return;
    GameData* save = Save();
    if (save == nullptr) return;
    Show(AdCoverObj, true);
    totalrewardgold += AddFreeCoin_10;
    _isGetCoin10 = true;
    // The label shows the gold just taken (the step itself adds nothing).
    nowgold = totalrewardgold;
    addgold = 0;
    StartGoldStep();
    // The new balance is written and saved before AddMyGold is called, so the payment does not
    // depend on what the display does afterwards.
    save->MyGold = GameData::AddClamped(save->MyGold, AddFreeCoin_10, "MyGold");
    if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(save->MyGold));
    SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
    SecurityPlayerPrefs::Save();
    addmoney = AddFreeCoin_10;
    AddMyGold();
}

// Starts the video for the larger gold offer; the payment waits for EndAdCoinCallback. The cover
// is not put on here, so a video that fails leaves the offer open.
void GameResultPop::OnAdditionalADCoinButtonClick() {
    if (Shown(AdCoverObj_100)) return;
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr) {
        engine::Log::Error("GameResultPop: no advertisement front; the video gold is not offered");
        return;
    }
    engine::Ref<GameResultPop> self(this);
    ads->Ad_Show([self](bool ok) { if (self) self->EndAdCoinCallback(ok); }, {}, FB_EVENT_NAME::NONE,
                 FB_EVENT_PARAM_NAME::NONE, "100CoinAD");
}

// Pays only for a video reported as successful, and _isGetCoin100 turns away a second report in
// the same opening. The popup's own gold label shows the total of this opening, while MyGold
// receives just this offer's amount.
void GameResultPop::EndAdCoinCallback(bool _isSuccess) {
    if (!_isSuccess || _isGetCoin100) return;
    GameData* save = Save();
    if (save == nullptr) return;
    Show(AdCoverObj_100, true);
    totalrewardgold += AddFreeCoin_100;
    _isGetCoin100 = true;
    nowgold = totalrewardgold;
    addgold = 0;
    StartGoldStep();
    save->MyGold = GameData::AddClamped(save->MyGold, AddFreeCoin_100, "MyGold");
    if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(save->MyGold));
    SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
    SecurityPlayerPrefs::Save();
    addmoney = AddFreeCoin_100;
    AddMyGold();
    Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "100CoinAD", PlayedStage());
}

// ---- the special chest ----

bool GameResultPop::CheckSpecialRewardCoolTime() {
    // Returns true when the special chest is ready: nothing is stored, the time does not read, or
    // it has passed. The last two also empty the entry. Otherwise the cover and the remaining time
    // are shown, the countdown starts and the result is false. On true the cover is left as it is,
    // so lifting it is up to the caller.
    const std::string stored = SecurityPlayerPrefs::GetString(_RewardCoolTimeKey, "");
    if (stored.empty()) return true;
    const std::optional<NetworkTime::DateTime> end = ParseTime(stored);
    if (!end) {
        engine::Log::Warning("GameResultPop: the special chest's stored time \"" + stored + "\" does not read; the chest is ready");
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, "");
        return true;
    }
    const NetworkTime::DateTime now = NetworkTime::GetNetworkTime();
    // Fractions of a second are cut off: with 0.9 seconds left this is 0, and the chest counts as
    // ready.
    long long left = std::chrono::duration_cast<std::chrono::seconds>(*end - now).count();
    if (left <= 0) {
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, "");
        return true;
    }
    if (left > SpecialCoolSeconds) {
        // Never written this far ahead (a damaged entry, or a clock set back): the chest
        // waits one cool-down from now, not longer.
        engine::Log::Warning("GameResultPop: the special chest's stored time \"" + stored + "\" is more than one cool-down away; it ends one cool-down from now");
        left = SpecialCoolSeconds;
        // The shortened end is stored as well; otherwise each later check would meet the far-off
        // time again and restart the full wait.
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, NetworkTime::ToText(now + std::chrono::seconds(SpecialCoolSeconds)));
    }
    if (_RemainTime) {
        _RemainTime->SetText(RemainText(left));
        _RemainTime->gameObject()->SetActive(true);
    }
    Show(AdCoverObj_Special, true);
    // The old countdown is stopped before a new one starts, so that two do not write to the same
    // label.
    StopCoroutine(m_Countdown);
    if (gameObject()->activeInHierarchy()) m_Countdown = StartCoroutine(SpecialCountdown(left));
    return false;
}

void GameResultPop::SpecialItemInit() {
    if (!m_SpecialChest) return;
    m_SpecialChest->Init(true);
    m_SpecialChest->ReSetCallback(true);
}

void GameResultPop::OnAdditionalADSpecialItemButtonClick() {
    if (Shown(AdCoverObj_Special)) return;
    // The next cool-down is reckoned from this clock, so a reading of zero, the epoch itself, ends
    // the click before anything is changed.
    if (NetworkTime::GetNetworkTime().time_since_epoch().count() == 0) return;
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr || !m_SpecialChest) {
        engine::Log::Error("GameResultPop: no advertisement front or no special chest; the special chest is not offered");
        return;
    }
    m_SpecialChest->ReSetCallback(true);
    if (_RemainTime) _RemainTime->gameObject()->SetActive(false);
    // The cover goes on before the video is asked for, so further clicks stop at the first check
    // while it plays. It comes off below if the video does not start, and in EndAdSpecialCallback
    // if it is not completed.
    Show(AdCoverObj_Special, true);
    engine::Ref<GameResultPop> self(this);
    const bool started = ads->Ad_Show([self](bool ok) { if (self) self->EndAdSpecialCallback(ok); }, {},
                                      FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "");
    if (started) {
        m_SpecialChest->ReSetCallback(true);
        if (_RemainTime) _RemainTime->gameObject()->SetActive(false);
    } else {
        Show(AdCoverObj_Special, false);
    }
}

void GameResultPop::EndAdSpecialCallback(bool _isSuccess) {
    if (!_isSuccess) {
        Show(AdCoverObj_Special, false);
        return;
    }
    engine::Ref<GameResultPop> self(this);
    if (m_SpecialChest) {
        // Set before OnClickReward, so that it is in place when the chest ends. The cool-down is
        // stored in SpecialRewardEnd and not here, so watching the video does not start it by
        // itself.
        m_SpecialChest->_EndADRewardCallback = [self] {
            if (self) self->SpecialRewardEnd();
        };
        m_SpecialChest->OnClickReward(true);
    }
    if (!Popup_Manager::INSTANCE()->IsShown(StarRewardBox::Popup)) {
        // The video is not spent on a chest that cannot show: the button stays open.
        engine::Log::Error("GameResultPop: the chest popup did not open; the special chest stays offered");
        Show(AdCoverObj_Special, false);
        return;
    }
    Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "SpeacialBoxAD", PlayedStage());
}

// Stores the end of the new cool-down, then lets the check read it back, which shows the time,
// covers the button and starts the countdown.
void GameResultPop::SpecialRewardEnd() {
    const NetworkTime::DateTime end = NetworkTime::GetNetworkTime() + std::chrono::seconds(SpecialCoolSeconds);
    SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, NetworkTime::ToText(end));
    const GameData* save = Save();
    if (_MoneyBarLabel && save != nullptr) _MoneyBarLabel->SetText(std::to_string(save->MyGold));
    CheckSpecialRewardCoolTime();
}

// Counts the label down by frame time, which can drift from the real clock, so at the end the
// stored time is checked again before the cover is lifted. If the check finds time left, it has
// already dealt with the new countdown, so this one ends either way.
engine::Co GameResultPop::SpecialCountdown(long long seconds) {
    float counter = 0.0f;
    for (;;) {
        co_await engine::NextFrame();
        counter += engine::Time::deltaTime();
        if (counter < 1.0f) continue;
        // A slow frame can hold more than one second: a counter of 2.3 takes 2 from seconds and
        // carries 0.3 over, so no time is lost.
        const long long whole = static_cast<long long>(counter);
        seconds -= whole;
        counter -= static_cast<float>(whole);
        // The test is for less than 0, so "00:00:00" stays on the label until the next whole
        // second has passed.
        if (seconds < 0) {
            if (CheckSpecialRewardCoolTime()) Show(AdCoverObj_Special, false);
            co_return;
        }
        if (_RemainTime) _RemainTime->SetText(RemainText(seconds));
    }
}

void GameResultPop::OnClickShareScreenShot() {
    if (ShareScreenShot* sharer = ShareScreenShot::Instance) {
        sharer->ShareImg();
    } else {
        engine::Log::Error("GameResultPop: no screenshot sharer in the scene");
    }
}

// ---- ways on ----

void GameResultPop::nextlevelclick() {
    if (_isClickPopupButton && !nextlevelclickchk) return;  // another way on was taken
    _isClickPopupButton = true;
    // Only the first click closes the popup. A later one passes the guard above because
    // nextlevelclickchk is set, skips this block and just asks for the banner again.
    if (!nextlevelclickchk) {
        nextlevelclickchk = true;
        ParentCloseToBottom(*this);
    }
    if (!AdsRemoved()) AdManager::ShowBanner(true);
}

void GameResultPop::restartclick() {
    if (_isClickPopupButton) return;
    _isClickPopupButton = true;
    // Set before the close, so the flag is in place for whatever the close leads to; ResetOpening
    // clears it at the next opening.
    if (GameRoot* game = GameRoot::Instance) game->m_restatchk = true;
    ParentCloseComeBack(*this);
    if (!AdsRemoved()) AdManager::ShowBanner(true);
}

// Leaves for the map with its flags set before the close. Unlike the other two exits it asks for
// no banner, but for the advertisement display when addisplaychk allows it.
void GameResultPop::PlayExit() {
    if (_isClickPopupButton) return;
    _isClickPopupButton = true;
    StageItemManager* stages = StageItemManager::Instance();
    stages->StageClearExit = true;
    stages->playExitchk = true;
    // Stored and in memory alike: the way out reads the flag in memory.
    if (GameData* save = Save()) save->GamePlayFirst = false;
    // The key has the same spelling as in GameOverPop::GameoverExit; both exits have to write the
    // same entry.
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    if (popups->addisplaychk()) popups->adddisplaysetting();
    ParentCloseToBottom(*this);
}
