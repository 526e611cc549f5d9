/*
 * Queues input events and turns them, a batch at a time, into state that can be polled and calls
 * on components. The post functions only append to the queue. Dispatch clears the per-frame
 * results, takes the whole queue as its batch and offers each event to the listeners; it then
 * updates key, text, pause and focus state here, or hands pointer and wheel events to
 * detail::RoutePointer and detail::RouteScroll. The state lives in the one InputState behind
 * Input(), so the getters show what the latest Dispatch has recorded so far, not what is still
 * queued.
 */
#include "platform/core/InputEvents.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/InputState.h"

namespace engine {

namespace detail {
// Created on first use and never deleted, so it stays usable for code that runs during static
// destruction.
InputState& Input() {
    static auto* s = new InputState();
    return *s;
}
}  // namespace detail

using detail::Input;
using detail::InputState;

namespace {

// Asks the listeners in the order they were added and stops at the first that returns true; later
// ones do not see that event. Because the loop runs over a copy, a listener removed during the
// loop may still get this event, and one added gets the next.
bool Consumed(const InputEvent& e) {
    auto& list = Input().listeners;
    if (list.empty()) return false;
    // A copy: a listener may add or remove listeners.
    const auto listeners = list;
    for (const auto& [id, fn] : listeners) {
        if (fn && fn(e)) return true;
    }
    return false;
}

// Folds values outside 1..Count-1 to slot 0, so the result can index the key arrays without a
// further check.
std::size_t KeyIndex(KeyCode key) {
    const int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? static_cast<std::size_t>(i) : 0;
}

// A press seen while the key is already held adds to typed but not to down. For example, press,
// repeat and release in one frame give two entries in typed, down and up both true, and held
// false. A release without a recorded press changes nothing, so it does not show in up.
void Key(const InputEvent& e) {
    InputState& s = Input();
    const std::size_t k = KeyIndex(e.key);
    if (k == 0) return;
    if (e.type == InputEventType::KeyDown) {
        if (!s.held[k]) {
            s.held[k] = true;
            s.down[k] = true;
        }
        s.typed.push_back(e.key);
    } else if (s.held[k]) {
        s.held[k] = false;
        s.up[k] = true;
    }
}

}  // namespace

void InputEvents::Post(const InputEvent& e) { Input().queue.push_back(e); }

void InputEvents::PostPointer(InputEventType type, Vector2 screenPosition, int pointerId, PointerButton button) {
    InputEvent e;
    e.type = type;
    e.screenPosition = screenPosition;
    e.pointerId = pointerId;
    e.button = button;
    Post(e);
}

// Sets direct even when target is null, which keeps "given, but null" distinct from "no target
// given"; PostScroll, by contrast, treats a null target as not given.
void InputEvents::PostPointerOn(InputEventType type, GameObject* target, Vector2 screenPosition, int pointerId,
                                PointerButton button) {
    InputEvent e;
    e.type = type;
    e.screenPosition = screenPosition;
    e.pointerId = pointerId;
    e.button = button;
    e.target = target;
    e.direct = true;
    Post(e);
}

void InputEvents::PostScroll(Vector2 screenPosition, float notches, GameObject* target) {
    InputEvent e;
    e.type = InputEventType::Scroll;
    e.screenPosition = screenPosition;
    e.scroll = notches;
    if (target != nullptr) {
        e.target = target;
        e.direct = true;
    }
    Post(e);
}

void InputEvents::PostKey(KeyCode key, bool down, bool repeat) {
    InputEvent e;
    e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    e.key = key;
    // A release is never marked as a repeat, whatever the caller passes.
    e.repeat = down && repeat;
    Post(e);
}

void InputEvents::PostText(const std::string& utf8) {
    InputEvent e;
    e.type = InputEventType::TextInput;
    e.text = utf8;
    Post(e);
}

void InputEvents::PostComposition(const std::string& utf8, int cursor) {
    InputEvent e;
    e.type = InputEventType::TextComposition;
    e.text = utf8;
    e.cursor = cursor;
    Post(e);
}

void InputEvents::PostPlain(InputEventType type) {
    InputEvent e;
    e.type = type;
    Post(e);
}

// Handing back the previous function lets a caller install a hit test for a while and then restore
// the old one.
InputEvents::HitTest InputEvents::SetHitTest(HitTest fn) { return std::exchange(Input().hitTest, std::move(fn)); }

GameObject* InputEvents::ObjectAt(const Vector2& screenPosition) {
    const HitTest& hit = Input().hitTest;
    return hit ? hit(screenPosition) : nullptr;
}

// Ids come from a counter that only goes up, so removing a listener does not free its id for
// another.
int InputEvents::AddListener(Listener fn) {
    InputState& s = Input();
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(fn));
    return id;
}

void InputEvents::RemoveListener(int id) {
    auto& list = Input().listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id) {
            // Erasing invalidates the iterator, so the loop must end here. An unknown id falls
            // through without effect.
            list.erase(it);
            return;
        }
    }
}

void InputEvents::Send(GameObject* obj, PointerHook hook, const PointerEvent& e) {
    if (obj == nullptr || !obj->activeInHierarchy()) return;
    const auto& comps = obj->components();
    // The active state is checked again before each component, so a hook that deactivates the
    // object ends the delivery to the rest.
    for (std::size_t i = 0; i < comps.size() && obj->activeInHierarchy(); ++i) {
        Component* c = comps[i].get();
        // Checked at each component's turn, so one that an earlier hook in this pass marked
        // destroyed is skipped.
        if (!c->m_EnabledCalled || c->m_Destroyed) continue;
        switch (hook) {
            case PointerHook::Down: c->OnPointerDown(e); break;
            case PointerHook::Up: c->OnPointerUp(e); break;
            case PointerHook::Click: c->OnPointerClick(e); break;
            case PointerHook::Drag: c->OnPointerDrag(e); break;
            case PointerHook::Enter: c->OnPointerEnter(e); break;
            case PointerHook::Exit: c->OnPointerExit(e); break;
            case PointerHook::Drop: c->OnPointerDrop(e); break;
        }
    }
}

Vector2 InputEvents::pointerPosition() {
    auto& p = Input().pointers;
    // Uses find rather than operator[], so asking about an unknown pointer does not create an
    // entry for it.
    auto it = p.find(0);
    return it != p.end() ? it->second.position : Vector2{};
}

bool InputEvents::pointerHeld() {
    auto& p = Input().pointers;
    auto it = p.find(0);
    return it != p.end() && it->second.held;
}

bool InputEvents::pointerDownThisFrame() { return Input().downThisFrame; }
bool InputEvents::pointerUpThisFrame() { return Input().upThisFrame; }

GameObject* InputEvents::pressedObject(int pointerId) {
    auto& p = Input().pointers;
    auto it = p.find(pointerId);
    return it != p.end() ? it->second.pressed.get() : nullptr;
}

GameObject* InputEvents::hoveredObject(int pointerId) {
    auto& p = Input().pointers;
    auto it = p.find(pointerId);
    return it != p.end() ? it->second.hovered.get() : nullptr;
}

// Left is also the answer for a pointer with no entry, so the result alone does not prove a press.
PointerButton InputEvents::pressedButton(int pointerId) {
    auto& p = Input().pointers;
    auto it = p.find(pointerId);
    return it != p.end() ? it->second.button : PointerButton::Left;
}

const PointerEvent* InputEvents::current() { return Input().current; }

// An invalid key reads slot 0, which Key never sets.
bool InputEvents::GetKey(KeyCode key) { return Input().held[KeyIndex(key)]; }
bool InputEvents::GetKeyDown(KeyCode key) { return Input().down[KeyIndex(key)]; }
bool InputEvents::GetKeyUp(KeyCode key) { return Input().up[KeyIndex(key)]; }
// Refers to the live list, which the next Dispatch clears; copy it to keep it longer.
const std::vector<KeyCode>& InputEvents::keysTyped() { return Input().typed; }
float InputEvents::scrollDelta() { return Input().scroll; }
const std::string& InputEvents::inputString() { return Input().text; }
const std::string& InputEvents::compositionString() { return Input().composition; }
int InputEvents::compositionCursor() { return Input().compositionCursor; }

bool InputEvents::backKeyDown() { return Input().backKey; }
bool InputEvents::paused() { return Input().paused; }
bool InputEvents::hasFocus() { return Input().focused; }

// Only records the request. Calling it again while text input is wanted just replaces the
// rectangle.
void InputEvents::StartTextInput(const Rect& screenRect) {
    Input().textInputWanted = true;
    Input().textInputRect = screenRect;
}

void InputEvents::StopTextInput() { Input().textInputWanted = false; }
bool InputEvents::textInputWanted() { return Input().textInputWanted; }
Rect InputEvents::textInputRect() { return Input().textInputRect; }

float InputEvents::dragThreshold() { return Input().dragThreshold; }
// Negative values and NaN both fail the comparison and become 0.
void InputEvents::SetDragThreshold(float pixels) { Input().dragThreshold = pixels > 0.0f ? pixels : 0.0f; }
float InputEvents::doubleClickTime() { return Input().doubleClickTime; }
void InputEvents::SetDoubleClickTime(float seconds) { Input().doubleClickTime = seconds > 0.0f ? seconds : 0.0f; }

// Held keys, the composition, pause and focus carry over between calls; the results cleared first
// last until the next call, so a second call in a frame would lose them.
void InputEvents::Dispatch() {
    InputState& s = Input();
    s.downThisFrame = false;
    s.upThisFrame = false;
    s.backKey = false;
    s.down.fill(false);
    s.up.fill(false);
    s.typed.clear();
    s.scroll = 0.0f;
    s.text.clear();
    s.batch.clear();
    // Leaves queue empty, so events posted by listeners or hooks during the loop wait for the next
    // Dispatch instead of extending this one.
    s.batch.swap(s.queue);
    for (std::size_t i = 0; i < s.batch.size(); ++i) {
        // A copy, because a handler that calls Reset clears the batch while the event is still in
        // use; the size check then ends the loop.
        const InputEvent e = s.batch[i];
        // The listeners' answer does not stop pause, resume, focus changes or key releases below.
        const bool consumed = Consumed(e);
        switch (e.type) {
            case InputEventType::PointerDown:
            case InputEventType::PointerMove:
            case InputEventType::PointerUp: detail::RoutePointer(e, consumed); break;
            case InputEventType::Scroll: detail::RouteScroll(e, consumed); break;
            case InputEventType::BackKey:
                if (!consumed) s.backKey = true;
                break;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp:
                // A release always counts, so a consumed press cannot leave a key held.
                if (!consumed || e.type == InputEventType::KeyUp) Key(e);
                break;
            case InputEventType::TextInput:
                if (!consumed) {
                    s.text += e.text;
                    // Committed text replaces what was being composed, while several commits in
                    // one frame add up: "a" then "b" gives "ab".
                    s.composition.clear();
                    s.compositionCursor = 0;
                }
                break;
            case InputEventType::TextComposition:
                if (!consumed) {
                    s.composition = e.text;
                    s.compositionCursor = e.cursor;
                }
                break;
            case InputEventType::Pause:
                if (!s.paused) {
                    // Set before the broadcast, so a component that asks paused() in its callback
                    // gets the new value.
                    s.paused = true;
                    World::BroadcastPause(true);
                }
                break;
            case InputEventType::Resume:
                if (s.paused) {
                    s.paused = false;
                    World::BroadcastPause(false);
                }
                break;
            case InputEventType::FocusGained:
            case InputEventType::FocusLost: {
                const bool focus = e.type == InputEventType::FocusGained;
                if (s.focused != focus) {
                    s.focused = focus;
                    // Keys released while the window had no focus never send their release.
                    if (!focus) s.held.fill(false);
                    World::BroadcastFocus(focus);
                }
                break;
            }
        }
    }
    s.batch.clear();
}

// Pause and focus are set directly, with no broadcast to components. The listener counter is kept,
// so ids handed out earlier still work with RemoveListener.
void InputEvents::Reset() {
    InputState& s = Input();
    s.queue.clear();
    s.batch.clear();
    s.pointers.clear();
    s.current = nullptr;
    s.downThisFrame = s.upThisFrame = s.backKey = s.paused = false;
    s.focused = true;
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.typed.clear();
    s.scroll = 0.0f;
    s.text.clear();
    s.composition.clear();
    s.compositionCursor = 0;
    s.textInputWanted = false;
    s.textInputRect = Rect();
    s.dragThreshold = 10.0f;
    s.doubleClickTime = 0.3f;
}

}  // namespace engine
