/*
 * Sells the way through the gate and decides what follows the popup's close. Init fills the texts
 * and reads the price, which UnlockClick checks against the saved gold. A sale raises
 * unclokgoldchk and calls Close; the back button calls Close without touching the flag. The flag
 * is what tells a paid close from a plain one.
 */
#include "meta/map/GateWayPop.h"

#include <string>

#include "meta/StageItemManager.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "platform/core/Log.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {
GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }
}  // namespace

void GateWayPop::Bind(engine::GameObject* root) {
    m_Bound = true;
    auto label = [root](const char* path) { return engine::UILayout::Find<engine::UILabel>(root, path); };
    title = label("Frame/Title");
    info1 = label("Frame/Info1");
    info2 = label("Frame/Info2");
    btn = label("Frame/Unlock/Label");
    NeedStar_label = label("Frame/NeedStar");
    mygold = label("Frame/MyGold");
    needgold = label("Frame/Unlock/Price");
}

void GateWayPop::Init() {
    if (!m_Bound) Bind(gameObject());
    const TableDataManager* tables = TableDataManager::Instance();
    engine::UILabel* texts[] = {title.get(), info1.get(), info2.get(), btn.get()};
    for (int i = 0; i < 4; ++i) {
        // Text ids 11 to 14 go to title, info1, info2 and btn, in that order.
        if (texts[i] != nullptr) texts[i]->SetText(tables->GetLocalizeText(11 + i));
    }
    // Zero stands for no price, so a table without the row leaves the popup unable to sell; with
    // several such rows the last one counts.
    unlockgold = 0;
    for (const BuyPrice& row : tables->m_buyprice) {
        if (row.index == UnlockPriceRow) unlockgold = row.buyprice;
    }
    if (unlockgold <= 0) engine::Log::Warning("GateWayPop: no unlock price (buy-price row 13)");
    if (needgold) needgold->SetText(std::to_string(unlockgold));
    MyGoldSetting();
    NeedStar();
}

void GateWayPop::MyGoldSetting() {
    if (!m_Bound) Bind(gameObject());
    if (const GameData* save = Save(); save != nullptr && mygold) mygold->SetText(std::to_string(save->MyGold));
}

void GateWayPop::NeedStar() {
    const GameData* save = Save();
    // With 40 stars asked for and 33 owned it shows 7; without a save the whole demand is shown.
    const int missing = StageItemManager::Instance()->NeedStar() - (save != nullptr ? save->MyStar : 0);
    if (NeedStar_label) NeedStar_label->SetText(std::to_string(missing));
}

void GateWayPop::UnlockClick() {
    GameData* save = Save();
    // An unset price never unlocks for nothing.
    if (save == nullptr || unlockgold <= 0 || save->MyGold < unlockgold) {
        MapFlow::Get().Popup_Push(2);
        return;
    }
    SoundManager::Instance()->PlayEffect("buy", false, 1.0f);
    // Gold equal to the price is enough and leaves 0.
    save->MyGold -= unlockgold;
    SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
    // Must be up before Close, which without a Child_Pop reads it at once.
    if (GameRoot* game = GameRoot::Instance) game->unclokgoldchk = true;
    Close();
}

void GateWayPop::BackButtonClick() { Close(); }

void GateWayPop::Close() {
    if (auto* closer = GetComponent<Child_Pop>()) {
        // The end of the slide pops the stack and, after an unlock, opens the stage.
        closer->MoveToTop();
        return;
    }
    Popup_Manager::INSTANCE()->Popup_Pop();
    GameRoot* game = GameRoot::Instance;
    if (game != nullptr && game->unclokgoldchk) {
        // Lowered first, so that one payment opens one stage.
        game->unclokgoldchk = false;
        OpenUnlockedStage();
    }
}

void GateWayPop::OpenUnlockedStage() {
    StageItemManager* list = StageItemManager::Instance();
    list->GateUnlocked();
    list->NextStageDataUpdate();
}
