/*
 * Connects the economy's popups to the rest of the game without making either side depend on the
 * other's classes. Register links names to component types and click handlers. Build then loads
 * the tables if needed, starts the store and fills callback slots on MapFlow, AdShell and
 * Popup_Manager. Most of these callbacks look up their target when they run, not when Build runs,
 * so a shop or map may be created later or be absent.
 */
#include "meta/shop/Economy.h"

#include <optional>

#include "meta/ShopPop.h"
#include "meta/StarRewardBox.h"
#include "meta/UI_StarRewardPopup.h"
#include "meta/WorldMapUI.h"
#include "meta/map/MapFlow.h"
#include "meta/mission/SpecialMissionPop.h"
#include "meta/mission/Special_Gift.h"
#include "meta/package/SpecialItemPop.h"
#include "meta/reward/DailyRewardPop.h"
#include "meta/reward/FreeCoinMovie.h"
#include "meta/reward/FreeRewardPop.h"
#include "meta/shop/AD_Free.h"
#include "meta/shop/ItemBuyPop.h"
#include "meta/shop/Restore.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/SuperSale.h"
#include "platform/core/Log.h"
#include "platform/layout/UIComponents.h"
#include "services/AdManager.h"
#include "services/AdShell.h"
#include "services/InAppPurchaser.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/TableDataManager.h"

void Economy::Register() {
    using engine::UIComponents;
    // The string is the name by which a layout file asks for the component, so changing one here
    // means changing the layouts that use it.
    UIComponents::Register<ShopPop>("ShopPop");
    UIComponents::Register<ShopItem>("ShopItem");
    UIComponents::Register<Restore>("Restore");
    UIComponents::Register<ItemBuyPop>("ItemBuyPop");
    UIComponents::Register<AD_Free>("AD_Free");
    UIComponents::Register<SuperSale>("SuperSale");
    UIComponents::Register<DailyRewardPop>("DailyRewardPop");
    UIComponents::Register<FreeRewardPop>("FreeRewardPop");
    UIComponents::Register<FreeRewarditem>("FreeRewarditem");
    UIComponents::Register<FreeCoinMovie>("FreeCoinMovie");
    UIComponents::Register<SpecialMissionPop>("SpecialMissionPop");
    UIComponents::Register<MissionRewardPop>("MissionRewardPop");
    UIComponents::Register<Special_Gift>("Special_Gift");
    UIComponents::Register<SpecialItemPop>("SpecialItemPop");
    UIComponents::Register<SpecialItemPop2>("SpecialItemPop2");
    UIComponents::Register<Specialitem>("Specialitem");
    UIComponents::Register<StarRewardBox>("StarRewardBox");
    UIComponents::Register<UI_StarRewardPopup>("UI_StarRewardPopup");
    // These calls add the click handlers, again by name. Component types without a call here add
    // no handlers through this method.
    ShopPop::RegisterMethods();
    ItemBuyPop::RegisterMethods();
    AD_Free::RegisterMethods();
    SuperSale::RegisterMethods();
    DailyRewardPop::RegisterMethods();
    FreeRewardPop::RegisterMethods();
    FreeCoinMovie::RegisterMethods();
    SpecialMissionPop::RegisterMethods();
    Special_Gift::RegisterMethods();
    SpecialItemPop::RegisterMethods();
    StarRewardBox::RegisterMethods();
}

void Economy::Build() {
    // A scene started straight on a screen (game --map, tests) skips the start-up road, which
    // loads the economy's tables; the shop and the rewards then load them here.
    TableDataManager* tables = TableDataManager::Instance();
    // The shop list stands for all seven tables: if it has rows, the others are taken as loaded
    // too. A table added to this block is therefore also needed on the start-up road.
    if (tables->m_ShopList.empty()) {
        tables->Load_Shop();
        tables->Load_DailyReward();
        tables->Load_MissionGold();
        tables->Load_BuyGold();
        tables->Load_FreeCoinReward();
        tables->Load_PackageItem();
        tables->Load_StartReward();
    }
    InAppPurchaser::Instance()->Init();
    MapFlow& flow = MapFlow::Get();
    flow.BuyProduct = [](const std::string& name) {
        // The map names a product by text, which has to match a ProductKind name. An unknown name
        // is logged and no purchase starts.
        const std::optional<ProductKind> kind = engine::EnumParse<ProductKind>(name);
        if (!kind) {
            engine::Log::Error("Economy: no product \"" + name + "\"");
            return;
        }
        InAppPurchaser::Instance()->BuyProduct(*kind);
    };
    // The map's free gold: a video without a completion, paid by the map's handler below.
    flow.ShowRewardedVideo = [](const std::string& location) {
        if (AdManager* ads = AdManager::Instance) {
            ads->Ad_Show(nullptr, nullptr, FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, location);
        }
    };
    flow.ShopAddMyGold = [] {
        // The shop is looked up at each call, so this does nothing while no shop exists and works
        // again once one does.
        if (ShopPop* shop = ShopPop::instance) shop->AddMyGold();
    };
    AdShell::WorldMapVideoReward = [] {
        // The shop and the map both get VideoRewardResultSetting, but AdsRewardResult is called on
        // the map alone, so the shop can't cause a second payment for the same video.
        if (ShopPop* shop = ShopPop::instance) shop->VideoRewardResultSetting();
        if (WorldMapUI* map = WorldMapUI::instance) {
            map->VideoRewardResultSetting();
            map->AdsRewardResult();
        }
    };
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    popups->dailyGrant = [] {
        // Can be called at every close of the daily popup: Grant itself returns in ad-reward mode
        // and clears its type and count after paying.
        if (auto* daily = Popup_Manager::INSTANCE()->Popup<DailyRewardPop>(DailyRewardPop::Index)) daily->Grant();
    };
    // The gift's gold flies to the map's counter when the gift closes.
    popups->SetFollowUp(Special_Gift::Index, [] {
        WorldMapUI* map = WorldMapUI::instance;
        // The flight starts only on a map that is on screen; a map that exists but is hidden is
        // left alone.
        if (map != nullptr && map->gameObject()->activeInHierarchy()) map->StartGoldFly();
    });
}
