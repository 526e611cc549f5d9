/*
 * Turns the button's settings into animator flags, at each enable and once more when a pop ends;
 * without an animator nothing is set.
 */
#include "effects/scenery/ButtonAniManager.h"

#include "platform/anim/Animator.h"

void ButtonAniManager::Set(const char* name, bool value) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(name, value);
}

void ButtonAniManager::Init() {
    auto* animator = GetComponent<engine::Animator>();
    // Clears a press left over from before the button was disabled.
    if (animator != nullptr && animator->GetBool("BUTTON_PRESS")) animator->SetBool("BUTTON_PRESS", false);
    if (default_ani) Set("IDLE_ANI", true);
    if (button_diplay) Set("BUTTON_DISPLAY", true);
    const std::optional<bool> seen = SpecialPopchk ? SpecialPopchk() : std::nullopt;
    if (seen.has_value() && button_pop) {
        if (!*seen) {
            Set("BUTTON_POP", true);
        } else {
            Set("IDLE_ANI", true);
        }
    }
}

void ButtonAniManager::SetPressAni() { Set("BUTTON_PRESS", true); }
void ButtonAniManager::SetPressAniEnd() { Set("BUTTON_PRESS", false); }
void ButtonAniManager::ButtonDisplayEnd() { Set("BUTTON_DISPLAY", false); }

void ButtonAniManager::EndButtonPop() {
    Set("BUTTON_POP", false);
    // Both fields change before Init, which then chooses idle and does not pop again.
    default_ani = true;
    button_pop = false;
    Init();
}
