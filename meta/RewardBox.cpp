/*
 * Init decides by chance whether the stage gets a balloon, Update counts the wait, and
 * PlayRewardBox starts the flight and draws the reward. A tap hands that reward to the two-button
 * popup, whose OK runs ShowAd, and a successful video ends in Pay. Count against MaxCount limits
 * the flights of a stage, while isPaly keeps Update from starting another one during a flight. The
 * popup's static fields must be filled before Popup_Push.
 */
#include "meta/RewardBox.h"

#include <memory>
#include <string>

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "meta/NoticePop.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/EventDelegate.h"
#include "services/AdManager.h"
#include "shell/stage/Analytics.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/TutorialManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {
constexpr int kUILayer = 5;

void SetLayer(engine::GameObject* obj, int layer) {
    obj->SetLayer(layer);
    for (engine::Transform* child : obj->transform()->children()) SetLayer(child->gameObject(), layer);
}
}  // namespace

// If the layout cannot be made, the references stay empty, which is why the later methods test
// them before use.
void RewardBox::Awake() {
    engine::GameObject* root = engine::UILayout::Instantiate(Layout);
    if (root == nullptr) return;
    SetLayer(root, kUILayer);
    m_ShaftObj = engine::UILayout::FindObject(root, "Shaft");
    m_RewardBoxObj = engine::UILayout::FindObject(root, "Shaft/Balloon");
    Shine = engine::UILayout::FindObject(root, "Shaft/Balloon/Shine");
    for (int i = 0; i < 3; ++i) ChshItemEffects[i] = engine::UILayout::FindObject(root, "Effects/Effect" + std::to_string(i));
    if (auto* button = engine::UILayout::Find<engine::UIButton>(root, "Shaft/Balloon")) {
        // The handler is found by name, so this text must match the one in RegisterMethods.
        engine::EventDelegate::Set(button->onClick, engine::EventDelegate(this, "OnCLickButton"));
    }
}

void RewardBox::SetShown(bool shown) {
    if (m_RewardBoxObj) m_RewardBoxObj->SetActive(shown);
    if (Shine) Shine->SetActive(shown);
}

// Called before each new flight, so two sequences never move the same carrier. The handle is
// replaced by an empty one after the kill.
void RewardBox::StopFlight() {
    if (m_Sequence.IsActive()) m_Sequence.Kill();
    m_Sequence = engine::Sequence();
}

void RewardBox::Init() {
    // The draw gives 0 to 99, so with Percentage 7 the values 0 to 6 win. A lost draw sets Count
    // to MaxCount, and Update then returns early until the next Init.
    if (engine::Random::Range(0, 100) < Percentage) {
        m_Time = 0.0f;
        Count = 0;
    } else {
        Count = MaxCount;
    }
    StopFlight();
    // Drawn even when the chance was lost, so Init takes two values from the random source either
    // way.
    m_StartDelayTiem = engine::Random::Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    if (m_ShaftObj) m_ShaftObj->transform()->localPosition = engine::Vector3(StartX, 0.0f, 0.0f);
    isPaly = false;
    SetShown(false);
    CashItemEffectdisable();
}

// Count stays as it is, so with MaxCount 1 a closed balloon does not come back in the same stage.
// The flight itself is not stopped here; it runs on hidden until it completes or StopFlight ends
// it.
void RewardBox::Close() {
    isPaly = false;
    SetShown(false);
    m_Time = 0.0f;
}

// Only the flight and the visible parts are reset; m_Time, Count and isPaly keep their values.
void RewardBox::ResetTime() {
    StopFlight();
    SetShown(false);
}

void RewardBox::Update() {
    if (!m_Restarted || isPaly || Count >= MaxCount) return;
    if (TutorialManager* tutorial = TutorialManager::Instance; tutorial != nullptr && tutorial->isTutorial) return;
    // Time adds up whatever the board is doing. If a wait of 45 s runs out during a cascade, the
    // balloon starts on the first later frame on which the board waits for a move.
    m_Time += engine::Time::deltaTime();
    if (m_Time <= static_cast<float>(m_StartDelayTiem)) return;
    MatchManager* match = MatchManager::Instance;
    if (match != nullptr && match->m_StepType == StepType::Wait && match->m_MatchState == MatchState::Playing) {
        PlayRewardBox(false);
    }
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
    m_Time = 0.0f;
    StopFlight();
    // Each flight lengthens the next wait, for example from 45 to 48 s, which matters only when
    // MaxCount allows more than one flight. Init draws the wait anew.
    m_StartDelayTiem += m_ExtensionDelayTiem;
    SetShown(true);
    isPaly = true;
    Count += 1;
    ChooseCurrentReward(isMoveChoose);
    // The value lies between 0 and 1, so the height falls within 100 units either side of the
    // middle: 0.75 gives 0.25 * 200 = 50.
    const float y0 = (engine::Random::value() - 0.5f) * HeightRange;
    const float y1 = (engine::Random::value() - 0.5f) * HeightRange;
    m_Start = engine::Vector3(StartX, y0, 0.0f);
    m_End = engine::Vector3(-StartX, y1, 0.0f);
    if (m_ShaftObj) {
        engine::Transform& carrier = *m_ShaftObj->transform();
        carrier.localPosition = m_Start;
        m_Sequence = engine::Sequence::Create();
        // The start and end x cancel out, so the balloon rests at x 0 and at the mean height: 50
        // and -20 give 15. The second move is inserted at a fixed time, which leaves the pause
        // between the two.
        m_Sequence.Append(engine::Tween::DOLocalMove(carrier, (m_Start + m_End) * 0.5f, HalfFlight))
            .Insert(LeaveAt, engine::Tween::DOLocalMove(carrier, m_End, HalfFlight))
            .OnComplete([self = engine::Ref<RewardBox>(this)] {
                if (!self) return;
                self->SetShown(false);
                self->isPaly = false;
            });
    }
    const int stage = MatchManager::Instance ? MatchManager::Instance->m_StageIndex : 0;
    Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "adballoon_exposure", stage);
}

// A weighted draw over running sums, which are written back into the table rows. Rates 50, 30 and
// 20 become 50, 80 and 100, so r from 50 to 79 picks the second row. A row with rate 0 is passed
// over, because its sum does not exceed that of the row before. isMoveChoose selects the second
// set of rates.
void RewardBox::ChooseCurrentReward(bool isMoveChoose) {
    // Cleared first, so an empty table leaves no reward from an earlier flight; a tap then just
    // closes the balloon.
    m_CurrentReward.reset();
    std::vector<FreeBox>& rows = TableDataManager::Instance()->m_FreeBoxlist;
    if (rows.empty()) {
        engine::Log::Error("RewardBox: the free-box table has no rows; the balloon offers nothing");
        return;
    }
    long long sum = 0;
    for (FreeBox& row : rows) {
        sum += isMoveChoose ? row.rate2 : row.rate1;
        (isMoveChoose ? row.accumulateRate2 : row.accumulateRate1) = static_cast<std::int32_t>(sum);
    }
    const int r = sum > 0 ? engine::Random::Range(0, static_cast<int>(sum)) : 0;
    for (const FreeBox& row : rows) {
        if ((isMoveChoose ? row.accumulateRate2 : row.accumulateRate1) > r) {
            m_CurrentReward = row;
            return;
        }
    }
    // Reached when the rates add up to 0: r is 0 and no sum exceeds it, so the last row is taken.
    m_CurrentReward = rows.back();
}

void RewardBox::OnCLickButton() {
    if (!m_CurrentReward) {
        Close();
        return;
    }
    // These are OneButtonPopup's own static fields reached through the derived class, so both
    // popups share one set of values. CloseButtonAction alone belongs to TwoButtonPopup.
    TwoButtonPopup::TitleIndex = OfferTitle;
    TwoButtonPopup::NoticeIndex = OfferNotice;
    TwoButtonPopup::Count = m_CurrentReward->reward;
    TwoButtonPopup::ImageName = m_CurrentReward->kind;
    TwoButtonPopup::OKButtonAction = [self = engine::Ref<RewardBox>(this)] {
        if (self) self->ShowAd();
    };
    TwoButtonPopup::CloseButtonAction = [self = engine::Ref<RewardBox>(this)] {
        if (self) self->Close();
    };
    Popup_Manager* stack = Popup_Manager::INSTANCE();
    stack->popup_index = OfferPopup;
    stack->Popup_Push();
    // The balloon is hidden while the offer is open, but isPaly is left set.
    SetShown(false);
    m_Time = 0.0f;
}

void RewardBox::ShowAd() {
    if (m_CurrentReward && AdManager::Instance != nullptr) {
        // The reward of this offer, paid at most once whatever the backend reports later.
        auto paid = std::make_shared<bool>(false);
        // The callback holds its own copy of the reward, so a later draw cannot change what this
        // video pays. The flag is shared, so copies of the callback see the same state.
        AdManager::Instance->Ad_Show(
            [self = engine::Ref<RewardBox>(this), reward = *m_CurrentReward, paid](bool success) {
                if (!success || *paid || !self) return;
                *paid = true;
                self->Pay(reward);
            },
            {}, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "adballoon");
    }
    // Cleared at once, without waiting for the video's result.
    isPaly = false;
}

void RewardBox::RewardResult(bool success) {
    if (success && m_CurrentReward) Pay(*m_CurrentReward);
}

void RewardBox::Pay(const FreeBox& reward) {
    GameRoot* game = GameRoot::Instance;
    switch (reward.type) {
        case FreeBox::MoveType:
            if (MissionManager* mission = MissionManager::Instance) {
                mission->MoveAddCnt(MissionManager::MoveAddType::None, reward.reward);
            }
            break;
        case FreeBox::BoosterType: {
            // The table counts boosters from 1 and the save from 0: item 2 becomes index 1, and
            // item 0 becomes -1 and is refused.
            const int index = reward.item - 1;
            if (game == nullptr || index < 0 || index >= static_cast<int>(game->m_GameData.MyItemCnt.size())) {
                engine::Log::Error("RewardBox: reward " + std::to_string(reward.index) + " names no booster");
                return;
            }
            game->m_adsRewardchk = true;
            // A reference into the save, so the assignment below updates the game data and SetInt
            // stores the same number. One booster is added, whatever the row's reward column says.
            std::int32_t& count = game->m_GameData.MyItemCnt[static_cast<std::size_t>(index)];
            count = GameData::AddClamped(count, 1, "MyItem");
            SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(index), count);
            if (ChshItemEffects[static_cast<std::size_t>(index)]) ChshItemEffects[static_cast<std::size_t>(index)]->SetActive(true);
            if (UI_ThreeMatch* hud = UI_ThreeMatch::Instance) hud->CashItemUpdate(index);
            Invoke("CashItemEffectdisable", 2.0f);
            break;
        }
        case FreeBox::GoldType: {
            OneButtonPopup::TitleIndex = ResultTitle;
            OneButtonPopup::NoticeIndex = -1;
            OneButtonPopup::Count = reward.reward;
            OneButtonPopup::ImageName = reward.kind;
            Popup_Manager* stack = Popup_Manager::INSTANCE();
            stack->popup_index = ResultPopup;
            stack->Popup_Push();
            // The gold is credited right after the push and does not depend on the popup's OK.
            GoldSetting(reward.reward);
            if (game != nullptr) game->m_adsRewardchk = true;
            break;
        }
        default:
            break;
    }
}

void RewardBox::GoldSetting(int rewardmoney) {
    GameRoot* game = GameRoot::Instance;
    if (game == nullptr) return;
    game->m_GameData.MyGold = GameData::AddClamped(game->m_GameData.MyGold, rewardmoney, "MyGold");
    SecurityPlayerPrefs::SetInt("MyGold", game->m_GameData.MyGold);
}

void RewardBox::CashItemEffectdisable() {
    for (auto& effect : ChshItemEffects) {
        if (effect) effect->SetActive(false);
    }
}

// These names are used as text by the button in Awake and by Invoke in Pay; rename them together.
void RewardBox::RegisterMethods() {
    engine::Methods::Register("OnCLickButton", &RewardBox::OnCLickButton);
    engine::Methods::Register("CashItemEffectdisable", &RewardBox::CashItemEffectdisable);
}
