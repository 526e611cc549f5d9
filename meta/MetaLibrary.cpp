#include "meta/MetaLibrary.h"

#include "meta/MenuManager.h"
#include "meta/WorldMapUI.h"
#include "meta/map/BreakableStage.h"
#include "meta/map/Cloud.h"
#include "meta/map/ScrollStageItem.h"
#include "meta/map/ScrollStageItemContainer.h"
#include "meta/map/dailyrewardgoldani.h"
#include "platform/layout/UIComponents.h"

void MetaLibrary::Register() {
    using engine::Methods;
    using engine::UIComponents;
    UIComponents::Register<ScrollStageItem>("ScrollStageItem");
    UIComponents::Register<ScrollStageItemContainer>("ScrollStageItemContainer");
    UIComponents::Register<BreakableStage>("BreakableStage");
    UIComponents::Register<MenuManager>("MenuManager");
    UIComponents::Register<dailyrewardgoldani>("dailyrewardgoldani");
    UIComponents::Register<Cloud>("Cloud");
    Methods::Register("StageSelect", &ScrollStageItem::StageSelect);
    Methods::Register("OnFlyEnd", &dailyrewardgoldani::OnFlyEnd);
    Methods::Register("moveToGameCenter", &MenuManager::moveToGameCenter);
    Methods::Register("moveToShop", &MenuManager::moveToShop);
    Methods::Register("moveToOption", &MenuManager::moveToOption);
    Methods::Register("moveToGameQuit", &MenuManager::moveToGameQuit);
    Methods::Register("moveToCurLevelStart", &MenuManager::moveToCurLevelStart);
    Methods::Register("freecoinclick", &WorldMapUI::freecoinclick);
    Methods::Register("freecoinlistclick", &WorldMapUI::freecoinlistclick);
    Methods::Register("goldplusclick", &WorldMapUI::goldplusclick);
    Methods::Register("MissionIconClick", &WorldMapUI::MissionIconClick);
    Methods::Register("openCarPort", &WorldMapUI::openCarPort);
    Methods::Register("PackageiconClick", &WorldMapUI::PackageiconClick);
    Methods::Register("ShareClick", &WorldMapUI::ShareClick);
    Methods::Register("RemoveBannerPurchase", &WorldMapUI::RemoveBannerPurchase);
    Methods::Register("MoreGameClick", &WorldMapUI::MoreGameClick);
}
