// Routing of pointer and wheel events to objects (rules in InputEvents.h).
#include "platform/core/GameObject.h"
#include "platform/core/InputState.h"
#include "platform/core/PointerHandlers.h"
#include "platform/core/Time.h"

namespace engine::detail {

namespace {

// A direct event brings its own target; any other is resolved by screen position.
GameObject* Resolve(const InputEvent& e) {
    if (e.direct) return e.target.get();
    return InputEvents::ObjectAt(e.screenPosition);
}

// The nearest enabled component of type H at or above go.
template <class H>
Component* HandlerAbove(GameObject* go) {
    // An inactive object is passed over, but the climb goes on to its parents. The result is a
    // Component because that is how the pointer state stores it.
    for (GameObject* at = go; at != nullptr; at = at->parent()) {
        if (!at->activeInHierarchy()) continue;
        for (const auto& c : at->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return c.get();
        }
    }
    return nullptr;
}

// DragHandler is not a Component, so the stored component has to be cast across to it on each use.
DragHandler* DragOf(const PointerState& p) {
    Component* c = p.dragHandler.get();
    return c != nullptr ? dynamic_cast<DragHandler*>(c) : nullptr;
}

// Restores the event being delivered when a hook delivers another (a handler that posts).
class Current {
public:
    explicit Current(const PointerEvent* e) : m_Previous(Input().current) { Input().current = e; }
    ~Current() { Input().current = m_Previous; }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

private:
    const PointerEvent* m_Previous;
};

void Hover(PointerState& p, GameObject* over, const PointerEvent& ev) {
    GameObject* old = p.hovered.get();
    if (old == over) return;
    // Stored before the hooks run, so an event routed from inside Exit or Enter already sees the
    // new hovered object.
    p.hovered = over;
    if (old != nullptr) InputEvents::Send(old, PointerHook::Exit, ev);
    if (over != nullptr) InputEvents::Send(over, PointerHook::Enter, ev);
}

// A double click needs the same object and button within the window, and a previous count of 1.
// With a 300 ms window, clicks at 0, 200 and 400 ms count 1, 2, 1: the third starts a new pair.
int ClickCount(PointerState& p, GameObject* clicked) {
    const std::int64_t now = Time::realtimeMicros();
    const std::int64_t window = Time::ToMicros(Input().doubleClickTime);
    const bool second = p.lastClickCount == 1 && p.lastClick.get() == clicked && p.lastClickButton == p.button &&
                        now - p.lastClickMicros <= window;
    p.lastClick = clicked;
    p.lastClickButton = p.button;
    p.lastClickMicros = now;
    p.lastClickCount = second ? 2 : 1;
    return p.lastClickCount;
}

// Clears the drag state before calling the handler, so ev.dragging is what still tells it whether
// the press had become a drag.
void EndDrag(PointerState& p, PointerEvent& ev) {
    DragHandler* h = DragOf(p);
    ev.dragging = p.dragging;
    p.dragHandler = nullptr;
    p.dragging = false;
    if (h != nullptr) h->OnDragRelease(ev);
}

}  // namespace

void RoutePointer(const InputEvent& e, bool consumed) {
    InputState& s = Input();
    PointerState& p = s.pointers[e.pointerId];
    // Taken before the position is overwritten on the next line, otherwise it would be zero.
    const Vector2 delta = e.screenPosition - p.position;
    p.position = e.screenPosition;
    if (e.type == InputEventType::PointerDown) {
        p.held = true;
        p.button = e.button;
        p.pressPosition = e.screenPosition;
        if (e.pointerId == 0) s.downThisFrame = true;
    } else if (e.type == InputEventType::PointerUp) {
        p.held = false;
        if (e.pointerId == 0) s.upThisFrame = true;
    }
    PointerEvent ev{e.screenPosition, delta, e.pointerId, p.pressed.get(), nullptr, p.button, 0, p.pressPosition,
                    p.dragging, 0.0f};
    // Declared after ev, so it is destroyed first and the current event stops pointing at this
    // local on each way out, early returns included.
    const Current current(&ev);
    // Position, held and the per-frame flags are already updated by now, so they follow consumed
    // events too. A consumed release sends no Up or Click, yet the drag handler still hears that
    // the press ended.
    if (consumed) {
        if (e.type == InputEventType::PointerUp) {
            p.pressed = nullptr;
            EndDrag(p, ev);
        }
        return;
    }
    GameObject* over = Resolve(e);
    ev.over = over;
    switch (e.type) {
        case InputEventType::PointerDown: {
            Hover(p, over, ev);
            p.pressed = over;
            p.dragHandler = nullptr;
            p.dragging = false;
            ev.pressed = over;
            ev.dragging = false;
            if (over != nullptr) InputEvents::Send(over, PointerHook::Down, ev);
            if (over != nullptr && p.button == PointerButton::Left) {
                // Looked up after the Down hook, so components which that hook enabled or disabled
                // are judged by their new state.
                p.dragHandler = HandlerAbove<DragHandler>(over);
                if (DragHandler* h = DragOf(p)) h->OnDragPress(ev);
            }
            break;
        }
        case InputEventType::PointerMove: {
            Hover(p, over, ev);
            if (!p.held) break;
            // The pressed object gets Drag on every move while held, without waiting for the
            // threshold.
            if (p.pressed) InputEvents::Send(p.pressed.get(), PointerHook::Drag, ev);
            DragHandler* h = DragOf(p);
            if (h == nullptr) break;
            // Measured from the press position, not from the last move: with a threshold of 10,
            // moves of 6 and 5 in one direction begin the drag at 11. Moving back does not end it.
            if (!p.dragging && Vector2::Distance(p.position, p.pressPosition) >= s.dragThreshold) {
                p.dragging = true;
                ev.dragging = true;
                h->OnBeginDrag(ev);
                // A drag of something above the pressed object takes the press over: the
                // pressed object is released and gets no click.
                GameObject* pressed = p.pressed.get();
                // When the handler sits on the pressed object itself, the press is kept and can
                // still end in a click.
                if (pressed != nullptr && pressed != p.dragHandler->gameObject()) {
                    p.pressed = nullptr;
                    ev.pressed = nullptr;
                    InputEvents::Send(pressed, PointerHook::Up, ev);
                }
                // Read again because the hooks just called may have changed the handler. The move
                // that begins a drag also delivers its first OnDrag.
                h = DragOf(p);
            }
            if (p.dragging && h != nullptr) h->OnDrag(ev);
            break;
        }
        case InputEventType::PointerUp: {
            Hover(p, over, ev);
            GameObject* pressed = p.pressed.get();
            // Cleared before the hooks run, while the local keeps the object for Up, Click and
            // Drop. After a drag took the press over it is null, and none of the three is sent.
            p.pressed = nullptr;
            if (pressed != nullptr) {
                InputEvents::Send(pressed, PointerHook::Up, ev);
                if (pressed == over) {
                    ev.clickCount = ClickCount(p, pressed);
                    InputEvents::Send(pressed, PointerHook::Click, ev);
                    // Reset so that the drag release below does not carry the click count.
                    ev.clickCount = 0;
                }
            }
            if (pressed != nullptr && over != nullptr && over != pressed) {
                ev.pressed = pressed;
                InputEvents::Send(over, PointerHook::Drop, ev);
            }
            EndDrag(p, ev);
            break;
        }
        default: break;
    }
}

void RouteScroll(const InputEvent& e, bool consumed) {
    InputState& s = Input();
    if (consumed) return;
    // Adds up over wheel events; a consumed one has returned above and counts for nothing.
    s.scroll += e.scroll;
    PointerState& p = s.pointers[e.pointerId];
    const Vector2 delta = e.screenPosition - p.position;
    p.position = e.screenPosition;
    GameObject* over = Resolve(e);
    PointerEvent ev{e.screenPosition, delta, e.pointerId, p.pressed.get(), over, p.button, 0, p.pressPosition,
                    p.dragging, e.scroll};
    const Current current(&ev);
    // A wheel event carries a position too, so it can change what is hovered before the handler is
    // called.
    Hover(p, over, ev);
    if (over == nullptr) return;
    if (Component* c = HandlerAbove<ScrollHandler>(over)) dynamic_cast<ScrollHandler*>(c)->OnScroll(ev);
}

}  // namespace engine::detail
