// The result popup's show: star reveal, gold label steps, star flights into the chest, the
// new-best badge, the end of the show and its skip, and the money bar's count-up. Nothing
// here changes the save.
#include <algorithm>
#include <string>

#include "effects/Bezier.h"
#include "meta/StarRewardBox.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/GameManager.h"
#include "shell/result/GameResultPop.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"

namespace {
// Curve progress per second, so a flight lasts about 1 / 1.5 = 0.67 s. ButtonDiaplay sets
// resultskipchk 0.9 s after the last star's effect, and StarFlight takes that flag as a skip: a
// speed below about 1.1 would cut the last star's flight short.
constexpr float kFlightSpeed = 1.5f;
constexpr int kBadgeFullHeight = 100;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void PlayEffect(const std::string& name) { SoundManager::Instance()->PlayEffect(name, false, 1.0f); }
}  // namespace

// ---- events of the stars' reveal clips ----

void ResultStarAni::starEffect() {
    if (m_gameresultpop) m_gameresultpop->starEffect();
}
void ResultStarAni::GoldPlusAni() {
    if (m_gameresultpop) m_gameresultpop->RewardGoldSetting();
}
void ResultStarAni::NextSartAni() {
    if (m_gameresultpop) m_gameresultpop->ResultStarNext();
}

// ---- the reveal ----

engine::Co GameResultPop::ResultStarAniSeq() {
    // Only the first star comes from here; ResultStarNext reveals the others, driven by the clip
    // events. The flag is read after the wait because a tap may have skipped the show meanwhile.
    co_await engine::WaitForSeconds(0.5f);
    if (resultskipchk || nowcnt >= starcnt) co_return;
    addgold = rewardstarlist[static_cast<std::size_t>(nowcnt)];
    Show(m_resultstar[static_cast<std::size_t>(nowcnt)], true);
    // nowcnt is the number of stars revealed, so it is the next star's index before this step and
    // one past the current star's index after it. The clip events rely on the latter.
    nowcnt += 1;
}

void GameResultPop::starEffect() {
    if (resultskipchk) return;
    if (nowcnt > 0) {
        Show(effectstar[static_cast<std::size_t>(nowcnt - 1)], true);
        if (beforestarcnt < starcnt) RewardStarAni();
    }
    // The sound's name carries the star's number, from "star1" for the first.
    PlayEffect("star" + std::to_string(nowcnt));
    Vib_Start();
    laststarsetting();
}

void GameResultPop::RewardGoldSetting() {
    if (resultskipchk) return;
    StartGoldStep();
}

void GameResultPop::ResultStarNext() {
    // After a skip nowcnt equals starcnt, so a late clip event can't reveal another star and at
    // most starts the chest's pulse.
    if (nowcnt < starcnt) {
        Show(m_resultstar[static_cast<std::size_t>(nowcnt)], true);
        addgold = rewardstarlist[static_cast<std::size_t>(nowcnt)];
        nowcnt += 1;
    } else if (isRewardReady()) {
        ChestPulse(true);
    }
}

void GameResultPop::laststarsetting() {
    // Runs at each star's effect but acts at the last one only.
    if (nowcnt != starcnt) return;
    bgclickcnt = 1;
    if (!resultskipchk) {
        StartCoroutine(ButtonDiaplay());
        // The handle is kept so that a tap can stop the badge's growth halfway.
        if (bestscore < nowscore) m_BestScore = StartCoroutine(BestScoreDisplay());
    }
    if (GameManager* gm = GameManager::Instance) gm->GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
}

// ---- star flights ----

void GameResultPop::RewardStarAni() {
    const int i = nowcnt - 1;
    if (i < 0 || i >= StarCount) return;
    const engine::Ref<engine::GameObject>& star = m_ResultRewardStar[static_cast<std::size_t>(i)];
    if (!star) return;
    star->SetActive(true);
    // An earlier flight leaves the star at the chest; StarFlight takes its start point from here,
    // so the reset must come first.
    star->transform()->localPosition = engine::Vector3::zero();
    // Only a star won for the first time flies; one owned before stays where it is.
    if (beforestarcnt < nowcnt) StartCoroutine(StarFlight(i));
}

engine::Co GameResultPop::StarFlight(int index) {
    engine::Ref<engine::GameObject> star = m_ResultRewardStar[static_cast<std::size_t>(index)];
    if (!star || !RewardStarEndPosObj) co_return;
    engine::Transform* t = star->transform();
    float u = 0.0f;
    const engine::Vector3 p0 = t->position();
    const engine::Vector3 p2 = RewardStarEndPosObj->transform()->position();
    // The curve bends out to the right of the screen (0.6 of the camera's half height).
    engine::Vector3 camera = engine::Vector3::zero();
    float half = 1.0f;
    if (const GameRoot* game = GameRoot::Instance; game != nullptr && game->UICamera) {
        camera = game->UICamera->transform()->position();
        half = game->UICamera->orthographicSize;
    }
    const engine::Vector3 p1 = engine::Vector3(0.6f * half, (p0.y + p2.y) / 2.0f, 0.0f) + camera;
    t->localScale = engine::Vector3(1.5f, 1.5f, 1.5f);
    // One shrink for the whole flight.
    engine::Tween::DOScaleX(*t, 0.1f, 1.2f);
    engine::Tween::DOScaleY(*t, 0.1f, 1.2f);
    while (u < 1.0f) {
        // A skip ends the flight without counting its star; EndStarRewardLabelSetting takes over
        // the label, so adding one as well would be wrong.
        if (resultskipchk) {
            engine::Tween::Kill(*t);
            star->SetActive(false);
            EndStarRewardLabelSetting();
            co_return;
        }
        t->SetPosition(Bezier::Bezier2(p0, p1, p2, u));
        // At 60 frames a second u grows by 0.025 a frame, which makes 40 steps.
        u += kFlightSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    t->SetPosition(p2);
    // The shrink is set for 1.2 s and is still running when the star lands, so it has to be
    // killed.
    engine::Tween::Kill(*t);
    star->SetActive(false);
    // A skip during the last frame's wait leaves the loop without passing the check inside it.
    if (resultskipchk) {
        EndStarRewardLabelSetting();
        co_return;
    }
    _PrvToalStarCount += 1;
    SetStarCountLabel(_PrvToalStarCount);
    if (!_StarRewardBox) co_return;
    engine::Transform* chest = _StarRewardBox->transform();
    chest->localScale = engine::Vector3::one();
    engine::Ref<GameResultPop> self(this);
    engine::Sequence::Create()
        .Append(engine::Tween::DOScale(*chest, 1.2f, 0.1f))
        .Append(engine::Tween::DOScale(*chest, 1.0f, 0.1f))
        .OnComplete([self] {
            // The bounce outlives this coroutine, hence the test of self. The pulse waits until
            // every star is revealed, and starts after the bounce so that the two don't scale the
            // chest together.
            if (self && self->nowcnt >= self->starcnt && self->isRewardReady()) self->ChestPulse(true);
        });
}

// ---- gold label steps ----

void GameResultPop::StartGoldStep() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(rewardgoldani());
}

engine::Co GameResultPop::rewardgoldani() {
    // Counts the gold steps. With star gold of 0, 20 and 30 the label reads +0, +20, +50, and only
    // the last two steps enlarge it for half a second.
    StartCount += 1;
    nowgold += addgold;
    if (addgold > 0) {
        if (rewardgold) rewardgold->fontSize = 45;
        if (m_scaleani) m_scaleani->transform()->localScale = engine::Vector3(1.3f, 1.3f, 1.0f);
    }
    if (rewardgold) rewardgold->SetText(additionalGoldUsed ? GetRewardGoldFormat(nowgold, nowgold_box) : "+" + std::to_string(nowgold));
    co_await engine::WaitForSeconds(0.5f);
    if (rewardgold) rewardgold->fontSize = 35;
    if (m_scaleani) m_scaleani->transform()->localScale = engine::Vector3::one();
    // By the third step without any gold earned, both extra-gold buttons are covered.
    if (StartCount > 2 && nowgold <= 0) {
        Show(AdCoverObj, true);
        Show(AdCoverObj_100, true);
    }
}

std::string GameResultPop::GetRewardGoldFormat(int _nowGold, int _additionalGold) const {
    if (!additionalGoldUsed) return "+" + std::to_string(_nowGold);
    // 50 gold from stars and 10 extra read "+50 (+10)".
    return "+" + std::to_string(_nowGold) + " (+" + std::to_string(_additionalGold) + ")";
}

// ---- end of the show ----

engine::Co GameResultPop::ButtonDiaplay() {
    co_await engine::WaitForSeconds(0.5f);
    Show(share, true);
    co_await engine::WaitForSeconds(0.4f);
    ShowCovers();
    // The show is over: from here on a tap on the background does nothing.
    resultskipchk = true;
}

void GameResultPop::ShowBadge(int height) {
    if (!newscore) return;
    newscore->gameObject()->SetActive(true);
    newscore->SetHeight(height);
}

engine::Co GameResultPop::BestScoreDisplay() {
    for (int i = 0; i < StarCount; ++i) {
        // The three effects come 0.3, 0.5 and 0.7 s after the start.
        co_await engine::WaitForSeconds(i == 0 ? 0.3f : 0.2f);
        Show(m_newscoreeffect[static_cast<std::size_t>(i)], true);
        PlayEffect("hiscore");
    }
    for (int i = 0; i < 10; ++i) {
        // The height runs 15, 25 and so on up to 105, one step a frame.
        ShowBadge(15 + 10 * i);
        co_await engine::NextFrame();
    }
}

void GameResultPop::BgClickEvent() {
    if (resultskipchk) return;
    // Set before anything else, since running flights and later clip events read it to stop
    // themselves.
    resultskipchk = true;
    for (int i = 0; i < starcnt; ++i) Show(m_resultstar[static_cast<std::size_t>(i)], true);
    if (nowcnt < starcnt) Vib_Start();
    nowcnt = starcnt;
    for (const auto& effect : effectstar) Show(effect, false);
    Show(share, true);
    Popup_Manager::INSTANCE()->adddisplaysetting();
    if (bestscore < nowscore) {
        // The badge's coroutine would otherwise go on setting its own heights over the full one.
        StopCoroutine(m_BestScore);
        Show(m_newscoreeffect[0], false);
        Show(m_newscoreeffect[1], false);
        ShowBadge(kBadgeFullHeight);
    }
    if (rewardgold) {
        // The total settled in advance, not nowgold, which lacks the gold of the steps that were
        // skipped.
        rewardgold->SetText("+" + std::to_string(totalrewardgold));
        rewardgold->transform()->localScale = engine::Vector3::one();
    }
    ShowCovers();
    // Must follow ShowCovers, so that the special button ends uncovered whenever the check passes.
    if (CheckSpecialRewardCoolTime()) Show(AdCoverObj_Special, false);
    EndStarRewardLabelSetting();
    if (GameManager* gm = GameManager::Instance) gm->GPGS_AchivenmentCompare(AchievementType::Score, nowscore);
}

void GameResultPop::Vib_Start() {
    transform()->localScale = engine::Vector3(1.05f, 1.05f, 1.0f);
    // The method is invoked by its name, so renaming Vib_End means changing this string too. The
    // popup stays 5% larger for 0.03 s.
    Invoke("Vib_End", 0.03f);
}

void GameResultPop::Vib_End() { transform()->localScale = engine::Vector3::one(); }

void GameResultPop::particledisable() {
    for (const auto& effect : effectstar) Show(effect, false);
    for (const auto& effect : m_newscoreeffect) Show(effect, false);
}

// ---- the money bar ----

void GameResultPop::AddMyGold() {
    const GameRoot* game = GameRoot::Instance;
    if (game == nullptr) return;
    if (_MoneyBarLabel) _MoneyBarLabel->fontSize = 40;
    // MyGold already contains the reward, so the count starts below it: with 500 gold after a gift
    // of 120 the label climbs from 380.
    nowMoney = game->m_GameData.MyGold - addmoney;
    PlayEffect("coin");
    // Both steps divide their amounts evenly: 10 takes 5 frames by 2, 120 takes 8 frames by 15.
    movegab = addmoney == AddFreeCoin_10 ? 2 : 15;
    // Two counts at once would both draw on addmoney and nowMoney.
    StopCoroutine(m_Money);
    if (gameObject()->activeInHierarchy()) m_Money = StartCoroutine(moneyadd());
}

engine::Co GameResultPop::moneyadd() {
    // Input is off while the gold counts up. A count stopped halfway doesn't reach the lines that
    // turn it on again, and m_MoneyCounting then stays true as the sign of it.
    if (GameRoot* game = GameRoot::Instance) game->m_isTouch = false;
    m_MoneyCounting = true;
    while (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(nowMoney));
        co_await engine::NextFrame();
    }
    if (GameRoot* game = GameRoot::Instance) {
        // Ends on the real balance, whatever the steps added up to.
        if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(game->m_GameData.MyGold));
        game->m_isTouch = true;
    }
    m_MoneyCounting = false;
    if (_MoneyBarLabel) _MoneyBarLabel->fontSize = 26;
}
