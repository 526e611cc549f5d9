// UIToggle: an on/off switch (options' sound and music, a language choice). A click (the
// left mouse button or a touch) flips it; toggles that share a group number above zero are
// exclusive (clicking one turns the others off, and clicking the one that is on keeps it on
// unless optionCanBeNone). The activeSprite (a check mark) is shown while on. onChange runs
// after every change, the toggle's object as sender; UIToggle::current is the toggle whose
// handlers run.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace engine {

class UIWidget;

class UIToggle : public Component {
public:
    int group = 0;
    bool optionCanBeNone = false;
    Ref<UIWidget> activeSprite;
    std::vector<EventDelegate> onChange;

    static inline UIToggle* current = nullptr;

    bool value() const { return m_Value; }
    // Changes the value (and the group's others); notify runs onChange for each change.
    void Set(bool value, bool notify = true);
    // The toggle of the group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void Show() const;
    bool m_Value = false;
};

}  // namespace engine
