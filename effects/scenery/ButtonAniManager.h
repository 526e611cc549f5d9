// The state flags of an animated button (the map's gold-plus and goal buttons, the
// game-service popup's): it drives the animator on its own object through "BUTTON_PRESS",
// "IDLE_ANI", "BUTTON_DISPLAY" and "BUTTON_POP". A pop button pops until its pop ends, then
// idles for the rest of its life.
#pragma once
#include <functional>
#include <optional>

#include "platform/core/Component.h"

class ButtonAniManager : public engine::Component {
public:
    bool default_ani = false;
    bool button_diplay = false;
    bool button_pop = false;

    // The game root's "special popup seen" flag, none while there is no game root (then a
    // pop button sets neither its pop nor its idle). Filled by the game's registration.
    static inline std::function<std::optional<bool>()> SpecialPopchk;

    void Init();
    void SetPressAni();
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

protected:
    void OnEnable() override { Init(); }

private:
    void Set(const char* name, bool value);
};
