/*
 * Shows one reward and keeps it as a type and a count until it is paid. Init picks the mode from
 * the ad-reward flag: AdsReward pays its booster on the spot, while DailyRewardSetting only stores
 * a drawn row in DailyRewardtype, DailyRewardcnt and itemtype. A successful video reaches
 * EndADCallback, which doubles the stored count, and Grant later pays whatever is stored and
 * clears it. Init therefore has to run before Grant in each showing, since it resets m_Doubled and
 * fills those fields.
 */
#include "meta/reward/DailyRewardPop.h"

#include "meta/StageItemManager.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/AdManager.h"
#include "shell/stage/Analytics.h"
#include "storage/TableDataManager.h"

using economy::SetActive;

namespace {
// A missing ad manager counts as no ad ready, so Init then takes the waiting branch instead of
// offering the video.
bool AdReady() {
    AdManager* ads = AdManager::Instance;
    return ads != nullptr && ads->IsAdReady();
}
// Raised by the world map's free-gold grant (the game root's flag).
bool AdMode() { return MapFlow::Get().m_adsRewardchk(); }
void Exposure() { Analytics::Instance()->logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "hottime_exposure", -1); }
}  // namespace

void DailyRewardPop::Bind() {
    // Init calls this at each showing; the guard keeps the child lookups to the first one.
    if (m_Bound) return;
    m_Bound = true;
    DailyRewardSpr = economy::Find<engine::UISprite>(*this, "Frame/Reward/Picture");
    DailyRewardLabel = economy::Find<engine::UILabel>(*this, "Frame/Reward/Picture/Label");
    RewardCover = economy::FindObject(*this, "Frame/Reward/Picture/Cover");
    RewardGrid = economy::Find<engine::UIGrid>(*this, "Frame/Reward");
    AdsRewardBtn = economy::FindObject(*this, "Frame/Double");
    title = economy::Find<engine::UILabel>(*this, "Frame/Title");
    button = economy::Find<engine::UILabel>(*this, "Frame/OK/Label");
}

void DailyRewardPop::Init() {
    Bind();
    // A WaitingForAD left from an earlier showing would otherwise go on and could bring up the
    // doubling button here, even in ad-reward mode.
    StopAllCoroutines();
    m_Doubled = false;
    const bool adMode = AdMode();
    // Grant reads this copy, because OnDisable lowers the shared flag when the popup is hidden and
    // the payment must still know how the popup was opened.
    m_AdMode = adMode;
    if (title) title->SetText(economy::Text(adMode ? 145 : 119));
    SetActive(RewardCover.get(), false);
    if (button) button->SetText(economy::Text(10));
    if (adMode) {
        AdsReward();
        SetActive(AdsRewardBtn.get(), false);
    } else {
        DailyRewardSetting();
        if (AdReady()) {
            SetActive(AdsRewardBtn.get(), true);
            Exposure();
        } else {
            SetActive(AdsRewardBtn.get(), false);
            // The daily reward is already drawn and shown at this point; the wait only delays the
            // doubling button until an ad is ready.
            StartCoroutine(WaitingForAD());
        }
    }
    if (RewardGrid) RewardGrid->Reposition();
}

engine::Co DailyRewardPop::WaitingForAD() {
    co_await engine::WaitUntil([] { return AdReady(); });
    ShowDoubling();
}

void DailyRewardPop::ShowDoubling() {
    if (m_Doubled) return;
    SetActive(RewardCover.get(), false);
    SetActive(AdsRewardBtn.get(), true);
    if (RewardGrid) RewardGrid->Reposition();
    Exposure();
}

// Draws the reward without paying it. Type 1 is a booster and type 0 is gold; with any other type
// the count and the picture stay as they were.
void DailyRewardPop::DailyRewardSetting() {
    const auto& rows = TableDataManager::Instance()->m_DailyReward;
    if (rows.empty()) {
        engine::Log::Error("DailyRewardPop: the daily-reward table is empty; nothing to give");
        // Type -1 matches neither paying branch of Grant, so an empty table costs nothing at
        // close.
        DailyRewardtype = -1;
        DailyRewardcnt = 0;
        return;
    }
    // Used as an index, so this relies on Range leaving out its upper bound: five rows must give 0
    // to 4.
    const DailyReward& row = rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    DailyRewardtype = row.type;
    if (DailyRewardSpr) SetActive(DailyRewardSpr->gameObject(), true);
    if (row.type == 1) {
        DailyRewardcnt = 1;
        itemtype = row.reward1;
        // itemtype counts boosters from 0, while the sprite names count from 1 and the texts start
        // at 48. An itemtype of 2 gives sprite "item_03" and text 50; anything outside 0 to 2
        // falls back to 0 before those names are built.
        if (itemtype < 0 || itemtype > 2) {
            engine::Log::Error("DailyRewardPop: daily row " + std::to_string(row.index) + " names no booster; the hammer is given");
            itemtype = 0;
        }
        if (DailyRewardSpr) DailyRewardSpr->SetSpriteName(economy::Sprite("item_0" + std::to_string(itemtype + 1)));
        if (DailyRewardLabel) DailyRewardLabel->SetText(economy::Text(48 + itemtype));
    } else if (row.type == 0) {
        if (DailyRewardSpr) DailyRewardSpr->SetSpriteName(economy::Sprite("gold_02"));
        DailyRewardcnt = StageItemManager::Instance()->TotalnowStage > Reward2FromStage ? row.reward2 : row.reward1;
        if (DailyRewardLabel) DailyRewardLabel->SetText(std::to_string(DailyRewardcnt));
    }
}

void DailyRewardPop::AdsReward() {
    const FreeReward* row = economy::CurrentFreeReward();
    // In this table kind counts from 1, so kind 3 adds booster 2 and shows "item_03" with text 50.
    // The payment comes first: if there is no row or the booster can't be added, the picture and
    // label are left alone.
    if (row == nullptr || !economy::AddBooster(row->kind - 1, 1)) return;
    if (DailyRewardSpr) DailyRewardSpr->SetSpriteName(economy::Sprite("item_0" + std::to_string(row->kind)));
    if (DailyRewardLabel) DailyRewardLabel->SetText(economy::Text(47 + row->kind));
}

void DailyRewardPop::OnClickAddReward() {
    AdManager* ads = AdManager::Instance;
    if (ads == nullptr || m_Doubled) return;
    // The video ends long after this method has returned, so the callback tests self before it
    // touches the popup.
    engine::Ref<DailyRewardPop> self(this);
    ads->Ad_Show(
        [self](bool success) {
            if (self) self->EndADCallback(success);
        },
        nullptr, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "hottime");
}

void DailyRewardPop::EndADCallback(bool success) {
    // Without the m_Doubled test a second success report would double again, turning 100 gold into
    // 400 instead of 200.
    if (!success || m_Doubled) return;
    m_Doubled = true;
    DailyRewardcnt *= 2;
    if (DailyRewardLabel) {
        // For a booster the label holds its name, so the count is appended: 1 becomes 2 and " x2"
        // follows the name. For gold the label is the number itself and is replaced.
        if (DailyRewardtype == 1) {
            DailyRewardLabel->SetText(DailyRewardLabel->text() + " x" + std::to_string(DailyRewardcnt));
        } else {
            DailyRewardLabel->SetText(std::to_string(DailyRewardcnt));
        }
    }
    SetActive(RewardCover.get(), true);
    SetActive(AdsRewardBtn.get(), false);
    if (RewardGrid) RewardGrid->Reposition();
}

void DailyRewardPop::OnClickClose() {
    // Ends the wait for an ad, so ShowDoubling can't run on a popup that is closing. Nothing is
    // paid here; that is left to Grant.
    StopAllCoroutines();
    economy::MoveToBottom(*this);
}

// The flag serves one showing. Left up, it would open the next daily reward in ad-reward mode.
void DailyRewardPop::OnDisable() { MapFlow::Get().m_adsRewardchk() = false; }

void DailyRewardPop::Grant() {
    // The ad-reward showing paid its booster when it opened.
    if (m_AdMode) return;
    WorldMapUI* map = WorldMapUI::instance;
    if (DailyRewardtype == 0) {
        // With a map present the gold goes through the map's own GoldSetting; without one it is
        // added straight to the player's gold.
        if (map != nullptr) {
            map->GoldSetting(DailyRewardcnt);
        } else {
            economy::AddGold(DailyRewardcnt);
        }
    } else {
        if (DailyRewardtype == 1) economy::AddBooster(itemtype, DailyRewardcnt);
        // Also reached with type -1, so the map gets this call even when there was nothing to pay.
        if (map != nullptr) map->NextMovechk();
    }
    // Paid once: a second close of the same showing pays nothing.
    DailyRewardtype = -1;
    DailyRewardcnt = 0;
}

void DailyRewardPop::RegisterMethods() {
    engine::Methods::Register("OnClickAddReward", &DailyRewardPop::OnClickAddReward);
    engine::Methods::Register("OnClickClose", &DailyRewardPop::OnClickClose);
}
