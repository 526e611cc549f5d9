/*
 * Forwards to each screen's own static registration and keeps no state itself; a new screen in
 * this group needs its header included here and its call added to the one function below.
 */
#include "meta/options/OptionScreens.h"

#include "meta/RewardBox.h"
#include "meta/carport/UI_CarPort.h"
#include "meta/offers/UI_ADPresent.h"
#include "meta/options/GameQuitPop.h"
#include "meta/options/Game_Center.h"
#include "meta/options/GameinfoPop.h"
#include "meta/options/LanguagePop.h"
#include "meta/options/OptionPop.h"
#include "meta/options/Rate.h"
#include "meta/options/SharePop.h"

void RegisterOptionScreens() {
    OptionPop::RegisterTypes();
    LanguagePop::RegisterTypes();
    Rate::RegisterTypes();
    SharePop::RegisterTypes();
    GameQuitPop::RegisterTypes();
    GameinfoPop::RegisterTypes();
    Game_Center::RegisterTypes();
    UI_CarPort::RegisterTypes();
    RewardBox::RegisterMethods();
    UI_ADPresent::RegisterTypes();
}
