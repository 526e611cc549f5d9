/*
 * Runs both mission popups from the saved mission level and part. The offer lights its pips, keeps
 * one blinking by coroutine, and sets or clears the game's two mission flags on leaving. The
 * reward popup reads its gold and boosters from the mission table in Init and grants them in
 * RewardClick, which also resets the mission's progress.
 */
#include "meta/mission/SpecialMissionPop.h"

#include "meta/StageItemManager.h"
#include "meta/WorldMapUI.h"
#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/GameRoot.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using economy::SetActive;

// ---- the offer ----

void SpecialMissionPop::Bind() {
    // The parts are looked up once; later showings reuse them.
    if (m_Bound) return;
    m_Bound = true;
    titletxt = economy::Find<engine::UILabel>(*this, "Frame/Title");
    subtitletxt = economy::Find<engine::UILabel>(*this, "Frame/Subtitle");
    buttontxt = economy::Find<engine::UILabel>(*this, "Frame/Play/Label");
    missionlevel.clear();
    if (engine::GameObject* pips = economy::FindObject(*this, "Frame/Pips")) {
        for (engine::Transform* child : pips->transform()->children()) {
            // A pip without an "On" child is left out, so list positions count only usable pips.
            if (engine::GameObject* on = engine::UILayout::FindObject(child->gameObject(), "On")) missionlevel.emplace_back(on);
        }
    }
}

void SpecialMissionPop::Init() {
    Bind();
    tempcnt = 0;
    if (titletxt) titletxt->SetText(economy::Text(141));
    if (subtitletxt) subtitletxt->SetText(economy::Text(142));
    if (buttontxt) buttontxt->SetText(economy::Text(143));
    MissionLevelSetting();
    // Stops the blink of an earlier showing; two running at once would both advance tempcnt and
    // toggle the same pip.
    StopAllCoroutines();
    StartCoroutine(NowMissionNotice());
}

void SpecialMissionPop::MissionLevelSetting() {
    const GameData* save = economy::Save();
    const int level = save != nullptr ? save->NowMissionLevel : 0;
    // Level 2 lights pips 0 and 1; pip 2 is left to the blink.
    for (std::size_t i = 0; i < missionlevel.size(); ++i) SetActive(missionlevel[i].get(), static_cast<int>(i) < level);
}

engine::Co SpecialMissionPop::NowMissionNotice() {
    for (;;) {
        co_await engine::WaitForSeconds(BlinkSeconds);
        // Read anew on each tick, so the blink follows a level that changes while the popup is
        // open.
        const GameData* save = economy::Save();
        const int level = save != nullptr ? save->NowMissionLevel : 0;
        // With five pips, level 5 is past the last one and nothing blinks.
        if (level >= 0 && level < static_cast<int>(missionlevel.size())) {
            // tempcnt starts at 0, so the first tick turns the pip off and the second turns it on.
            SetActive(missionlevel[static_cast<std::size_t>(level)].get(), tempcnt % 2 == 1);
        }
        tempcnt += 1;
    }
}

void SpecialMissionPop::PlayButtonClick() {
    if (GameRoot* game = GameRoot::Instance) {
        // Both flags are set before the return to the game begins.
        game->m_specialmissionchk = true;
        game->m_specialmissionstart = true;
    }
    economy::ComeBackGame(*this);
}

void SpecialMissionPop::ExitButtonClick() {
    if (GameRoot* game = GameRoot::Instance) {
        // Leaving without playing withdraws both flags, so an earlier press of play does not
        // linger.
        game->m_specialmissionchk = false;
        game->m_specialmissionstart = false;
    }
    economy::MoveToBottom(*this);
}

// ---- the reward ----

void MissionRewardPop::Init() {
    const GameData* save = economy::Save();
    const int level = save != nullptr ? save->NowMissionLevel : 0;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", level);
    titletxt = economy::Find<engine::UILabel>(*this, "Frame/Title");
    getbutton = economy::Find<engine::UILabel>(*this, "Frame/Get/Label");
    goldtxt = economy::Find<engine::UILabel>(*this, "Frame/Gold/Label");
    List_ItemSprite.clear();
    for (const char* path : {"Frame/Item1", "Frame/Item2"}) List_ItemSprite.emplace_back(economy::Find<engine::UISprite>(*this, path));
    if (titletxt) titletxt->SetText(economy::Text(144));
    if (getbutton) getbutton->SetText(economy::Text(145));
    const auto& rows = TableDataManager::Instance()->m_missiongold;
    const int part = save != nullptr ? save->CurrentPart : 0;
    List_Item.clear();
    List_ItemCnt.clear();
    rewardgold = 0;
    // An unknown part leaves zero gold and no boosters, and the popup still opens and can be
    // collected.
    if (part < 0 || part >= static_cast<int>(rows.size())) {
        engine::Log::Error("MissionRewardPop: the mission table has no row " + std::to_string(part) + "; no reward");
    } else {
        const MissionGold& row = rows[static_cast<std::size_t>(part)];
        rewardgold = row.rewardgold;
        for (int i = 0; i < 3; ++i) {
            // The position in the row is the booster type. Counts 0, 3, 1 give List_Item 1 and 2
            // with List_ItemCnt 3 and 1.
            if (row.item[static_cast<std::size_t>(i)] > 0) {
                List_Item.push_back(static_cast<CashItem>(i));
                List_ItemCnt.push_back(row.item[static_cast<std::size_t>(i)]);
            }
        }
    }
    if (goldtxt) goldtxt->SetText(std::to_string(rewardgold));
    for (std::size_t i = 0; i < List_Item.size(); ++i) {
        // The layout has two slots. Another number of boosters is logged once per booster, and
        // those past the second are neither shown nor granted.
        if (List_Item.size() != 2) {
            engine::Log::Error("보상 아이템을 UI에 맞춰서 무조껀 2가지만 주기로 했는데 테이블에 문제가 있다!");
        }
        if (i < 2 && List_ItemSprite[i]) {
            // Sprite names count from 1: booster type 0 shows "item_01".
            List_ItemSprite[i]->SetSpriteName(economy::Sprite("item_0" + std::to_string(static_cast<int>(List_Item[i]) + 1)));
        }
    }
    // Slots without a booster are hidden.
    for (std::size_t i = List_Item.size(); i < List_ItemSprite.size(); ++i) {
        if (List_ItemSprite[i]) SetActive(List_ItemSprite[i]->gameObject(), false);
    }
    // Arms the payout for this showing. The flag starts as true, so a collect before Init pays
    // nothing.
    m_Paid = false;
}

void MissionRewardPop::RewardClick() {
    economy::MoveToBottom(*this);
    // A repeated press still closes the popup but stops here. The flag is set before anything is
    // granted.
    if (m_Paid) return;
    m_Paid = true;
    TimeManager::Instance()->m_missionremaintime = 0;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
    // The level in play goes back too, so the map's mission icon cannot open this reward again.
    if (GameData* save = economy::Save()) save->NowMissionLevel = 0;
    // The gold goes through the map when there is one, otherwise straight to the economy; never
    // through both.
    if (WorldMapUI* map = WorldMapUI::instance) {
        map->GoldSetting(rewardgold);
    } else {
        economy::AddGold(rewardgold);
    }
    // Grants one of each booster, whatever count List_ItemCnt holds.
    for (std::size_t i = 0; i < List_Item.size() && i < 2; ++i) economy::AddBooster(static_cast<int>(List_Item[i]), 1);
}

void SpecialMissionPop::RegisterMethods() {
    engine::Methods::Register("PlayButtonClick", &SpecialMissionPop::PlayButtonClick);
    engine::Methods::Register("ExitButtonClick", &SpecialMissionPop::ExitButtonClick);
    // The reward popup's button handler is registered here together with the offer's.
    engine::Methods::Register("RewardClick", &MissionRewardPop::RewardClick);
}
