// Handlers that take pointer gestures for what lies below them: a component that also
// derives from DragHandler takes the left-button drags of presses that begin on its object
// or on any object below it, and a ScrollHandler takes the mouse wheel turned over its
// object or anything below it (a scroll view under its row buttons, a text list, an editor
// cell). The nearest enabled such component at or above the object wins (routing in
// InputEvents.h).
//
//   class UIScrollView : public engine::Component, public engine::DragHandler,
//                        public engine::ScrollHandler { ... };
#pragma once
#include "platform/core/InputEvents.h"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press began at or below the handler's object: it may become a drag.
    virtual void OnDragPress(const PointerEvent& e) {}
    // The pointer moved dragThreshold pixels from where the press began.
    virtual void OnBeginDrag(const PointerEvent& e) {}
    // Every move of the drag after it began.
    virtual void OnDrag(const PointerEvent& e) {}
    // The press ended, dragged (e.dragging) or not.
    virtual void OnDragRelease(const PointerEvent& e) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& e) = 0;
};

}  // namespace engine
