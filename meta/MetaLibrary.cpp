/*
 * Ties the names used in layouts to component types and member functions, and gives the button
 * animations their popup check. After registration a click travels by name: "moveToShop" reaches
 * MenuManager::moveToShop, which pushes popup 2 if touch is allowed. The strings are the contract
 * with the layouts, so renaming a method in C++ leaves its string as it is.
 */
#include "meta/MetaLibrary.h"

#include "effects/scenery/ButtonAniManager.h"
#include "effects/scenery/CloudAnim.h"
#include "effects/scenery/LeafAnim.h"
#include "effects/scenery/csEffPlant.h"
#include "effects/objanim/MotionMembers.h"
#include "meta/MenuManager.h"
#include "meta/map/MapFlow.h"
#include "shell/stage/GameRoot.h"
#include "meta/WorldMapUI.h"
#include "meta/map/AddUITextList.h"
#include "meta/map/BreakableStage.h"
#include "meta/map/Cloud.h"
#include "meta/map/GateWayPop.h"
#include "meta/map/GoldBox.h"
#include "meta/map/UI_GoldBoxBanner.h"
#include "meta/map/WorldMapAnimSelecter.h"
#include "meta/map/WorldMap_UI.h"
#include "meta/map/ScrollStageItem.h"
#include "meta/map/ScrollStageItemContainer.h"
#include "meta/map/dailyrewardgoldani.h"
#include "platform/layout/UIComponents.h"

void MetaLibrary::Register() {
    using engine::Methods;
    using engine::UIComponents;
    // The template argument is the type that gets created, while the string is what a layout
    // writes; the two agree here but nothing ties them together.
    UIComponents::Register<ScrollStageItem>("ScrollStageItem");
    UIComponents::Register<ScrollStageItemContainer>("ScrollStageItemContainer");
    UIComponents::Register<BreakableStage>("BreakableStage");
    UIComponents::Register<MenuManager>("MenuManager");
    UIComponents::Register<GateWayPop>("GateWayPop");
    UIComponents::Register<dailyrewardgoldani>("dailyrewardgoldani");
    UIComponents::Register<Cloud>("Cloud");
    UIComponents::Register<AddUITextList>("AddUITextList");
    UIComponents::Register<WorldMapAnimSelecter>("WorldMapAnimSelecter");
    // This name is registered once more below for WorldMapUI; the two entries differ in the class
    // of their member pointer.
    Methods::Register("openCarPort", &WorldMap_UI::openCarPort);
    Methods::Register("SetValue", &CloudAnim::SetValue);
    // The spelling is part of the name that gets looked up, so changing it here means changing
    // each layout that calls it.
    Methods::Register("RotVlaue", &LeafAnim::RotVlaue);
    Methods::Register("StageOnOff", &LeafAnimManager::StageOnOff);
    Methods::Register("playEff", &csEffPlant::playEff);
    Methods::Register("SetPressAni", &ButtonAniManager::SetPressAni);
    Methods::Register("SetPressAniEnd", &ButtonAniManager::SetPressAniEnd);
    Methods::Register("ButtonDisplayEnd", &ButtonAniManager::ButtonDisplayEnd);
    Methods::Register("EndButtonPop", &ButtonAniManager::EndButtonPop);
    // These motion types come from MotionMembers.h and are registered as components like those
    // above, so layouts can name them too.
    UIComponents::Register<Jump>("Jump");
    UIComponents::Register<Spring>("Spring");
    UIComponents::Register<Dounce>("Dounce");
    UIComponents::Register<Reverse>("Reverse");
    UIComponents::Register<Rocking>("Rocking");
    UIComponents::Register<ButtonAniManager>("ButtonAniManager");
    // The answer has three states: no value without a GameRoot, otherwise true or false from
    // MapFlow. The GameRoot test comes first so that MapFlow is not asked when there is none.
    // Going through this callback also leaves the choice of who answers to this registration.
    // Running Register again just assigns an equivalent function.
    ButtonAniManager::SpecialPopchk = []() -> std::optional<bool> {
        if (GameRoot::Instance == nullptr) return std::nullopt;
        return MapFlow::Get().m_specialPopchk();
    };
    Methods::Register("StageSelect", &ScrollStageItem::StageSelect);
    Methods::Register("UnlockClick", &GateWayPop::UnlockClick);
    Methods::Register("BackButtonClick", &GateWayPop::BackButtonClick);
    Methods::Register("openAniSetting", &GoldBox::openAniSetting);
    Methods::Register("ChangeGoldBox", &GoldBox::ChangeGoldBox);
    Methods::Register("OnClickSkip", &UI_GoldBoxBanner::OnClickSkip);
    Methods::Register("OnFlyEnd", &dailyrewardgoldani::OnFlyEnd);
    // These five must be public members of MenuManager, since their addresses are taken here; its
    // coroutine stays private and is reached through moveToCurLevelStart.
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
