// UIEventTrigger: handler lists for the pointer events of a plain object with a click
// area, for what is not a button: onPress, onRelease, onClick, and onDrop (the release of
// a drag that began on another object lands here; the sender is the dragged object).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventDelegate.h"

namespace engine {

class UIEventTrigger : public Component {
public:
    std::vector<EventDelegate> onPress;
    std::vector<EventDelegate> onRelease;
    std::vector<EventDelegate> onClick;
    std::vector<EventDelegate> onDrop;

protected:
    void OnPointerDown(const PointerEvent&) override { EventDelegate::Execute(onPress, gameObject()); }
    void OnPointerUp(const PointerEvent&) override { EventDelegate::Execute(onRelease, gameObject()); }
    void OnPointerClick(const PointerEvent&) override { EventDelegate::Execute(onClick, gameObject()); }
    void OnPointerDrop(const PointerEvent& e) override { EventDelegate::Execute(onDrop, e.pressed); }
};

}  // namespace engine
