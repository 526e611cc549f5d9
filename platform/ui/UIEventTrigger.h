// UIEventTrigger: handler lists for the pointer events of a plain object with a click
// area, for what is not a button: onPress, onRelease, onClick and onDrop (the release of a
// drag that began on another object lands here; the sender is the dragged object) for the
// left button or a touch, and onEnter / onExit when the pointer comes over the object or
// leaves it (a mouse hovering, or a finger sliding while pressed). Handlers that care for
// the button or the click count read InputEvents::current().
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
    std::vector<EventDelegate> onEnter;
    std::vector<EventDelegate> onExit;

protected:
    void OnPointerDown(const PointerEvent& e) override { Left(e, onPress, gameObject()); }
    void OnPointerUp(const PointerEvent& e) override { Left(e, onRelease, gameObject()); }
    void OnPointerClick(const PointerEvent& e) override { Left(e, onClick, gameObject()); }
    void OnPointerDrop(const PointerEvent& e) override { Left(e, onDrop, e.pressed); }
    void OnPointerEnter(const PointerEvent&) override { EventDelegate::Execute(onEnter, gameObject()); }
    void OnPointerExit(const PointerEvent&) override { EventDelegate::Execute(onExit, gameObject()); }

private:
    static void Left(const PointerEvent& e, const std::vector<EventDelegate>& list, GameObject* sender) {
        if (e.button == PointerButton::Left) EventDelegate::Execute(list, sender);
    }
};

}  // namespace engine
