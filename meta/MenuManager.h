// The world map's menu bar: the game-services, shop, options and quit buttons, and the big
// start button that scrolls the map to the newest stage and then plays it. Its handlers are
// bound to the buttons in the layout and act only while touch input is allowed.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"

class MenuManager : public engine::Component {
public:
    static constexpr float StartDelay = 0.5f;

    void moveToGameCenter();
    void moveToShop();
    void moveToOption();
    void moveToGameQuit();
    void moveToCurLevelStart();

protected:
    void Start() override;

private:
    engine::Co Co_Start();
};
