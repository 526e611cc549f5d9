#include "platform/core/InputEvents.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

struct PointerState {
    Vector2 position;
    bool held = false;
    Ref<GameObject> pressed;
    Ref<GameObject> hovered;
};

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> batch;
    InputEvents::HitTest hitTest;
    std::vector<std::pair<int, InputEvents::Listener>> listeners;
    int nextListener = 1;
    std::map<int, PointerState> pointers;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool backKey = false;
    bool paused = false;
};

InputState& I() {
    static auto* s = new InputState();
    return *s;
}

GameObject* Resolve(const InputEvent& e) {
    if (e.direct) return e.target.get();
    const InputEvents::HitTest& hit = I().hitTest;
    return hit ? hit(e.screenPosition) : nullptr;
}

bool Consumed(const InputEvent& e) {
    auto& list = I().listeners;
    if (list.empty()) return false;
    // A copy: a listener may add or remove listeners.
    const auto listeners = list;
    for (const auto& [id, fn] : listeners) {
        if (fn && fn(e)) return true;
    }
    return false;
}

void Hover(PointerState& p, GameObject* over, const PointerEvent& ev) {
    GameObject* old = p.hovered.get();
    if (old == over) return;
    p.hovered = over;
    if (old != nullptr) InputEvents::Send(old, PointerHook::Exit, ev);
    if (over != nullptr) InputEvents::Send(over, PointerHook::Enter, ev);
}

void Route(const InputEvent& e, bool consumed) {
    InputState& s = I();
    PointerState& p = s.pointers[e.pointerId];
    const Vector2 delta = e.screenPosition - p.position;
    p.position = e.screenPosition;
    if (e.type == InputEventType::PointerDown) {
        p.held = true;
        if (e.pointerId == 0) s.downThisFrame = true;
    } else if (e.type == InputEventType::PointerUp) {
        p.held = false;
        if (e.pointerId == 0) s.upThisFrame = true;
    }
    if (consumed) {
        if (e.type == InputEventType::PointerUp) p.pressed = nullptr;
        return;
    }
    GameObject* over = Resolve(e);
    PointerEvent ev{e.screenPosition, delta, e.pointerId, p.pressed.get(), over};
    switch (e.type) {
        case InputEventType::PointerDown:
            Hover(p, over, ev);
            p.pressed = over;
            ev.pressed = over;
            if (over != nullptr) InputEvents::Send(over, PointerHook::Down, ev);
            break;
        case InputEventType::PointerMove:
            Hover(p, over, ev);
            if (p.held && p.pressed) InputEvents::Send(p.pressed.get(), PointerHook::Drag, ev);
            break;
        case InputEventType::PointerUp: {
            Hover(p, over, ev);
            GameObject* pressed = p.pressed.get();
            p.pressed = nullptr;
            if (pressed != nullptr) {
                InputEvents::Send(pressed, PointerHook::Up, ev);
                if (pressed == over) InputEvents::Send(pressed, PointerHook::Click, ev);
            }
            if (pressed != nullptr && over != nullptr && over != pressed) {
                ev.pressed = pressed;
                InputEvents::Send(over, PointerHook::Drop, ev);
            }
            break;
        }
        default: break;
    }
}

}  // namespace

void InputEvents::Post(const InputEvent& e) { I().queue.push_back(e); }

void InputEvents::PostPointer(InputEventType type, Vector2 screenPosition, int pointerId) {
    InputEvent e;
    e.type = type;
    e.screenPosition = screenPosition;
    e.pointerId = pointerId;
    Post(e);
}

void InputEvents::PostPointerOn(InputEventType type, GameObject* target, Vector2 screenPosition, int pointerId) {
    InputEvent e;
    e.type = type;
    e.screenPosition = screenPosition;
    e.pointerId = pointerId;
    e.target = target;
    e.direct = true;
    Post(e);
}

InputEvents::HitTest InputEvents::SetHitTest(HitTest fn) { return std::exchange(I().hitTest, std::move(fn)); }

int InputEvents::AddListener(Listener fn) {
    InputState& s = I();
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(fn));
    return id;
}

void InputEvents::RemoveListener(int id) {
    auto& list = I().listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id) {
            list.erase(it);
            return;
        }
    }
}

void InputEvents::Send(GameObject* obj, PointerHook hook, const PointerEvent& e) {
    if (obj == nullptr || !obj->activeInHierarchy()) return;
    const auto& comps = obj->components();
    for (std::size_t i = 0; i < comps.size() && obj->activeInHierarchy(); ++i) {
        Component* c = comps[i].get();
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
    auto& p = I().pointers;
    auto it = p.find(0);
    return it != p.end() ? it->second.position : Vector2{};
}

bool InputEvents::pointerHeld() {
    auto& p = I().pointers;
    auto it = p.find(0);
    return it != p.end() && it->second.held;
}

bool InputEvents::pointerDownThisFrame() { return I().downThisFrame; }
bool InputEvents::pointerUpThisFrame() { return I().upThisFrame; }
bool InputEvents::backKeyDown() { return I().backKey; }
bool InputEvents::paused() { return I().paused; }

GameObject* InputEvents::pressedObject(int pointerId) {
    auto& p = I().pointers;
    auto it = p.find(pointerId);
    return it != p.end() ? it->second.pressed.get() : nullptr;
}

GameObject* InputEvents::hoveredObject(int pointerId) {
    auto& p = I().pointers;
    auto it = p.find(pointerId);
    return it != p.end() ? it->second.hovered.get() : nullptr;
}

void InputEvents::Dispatch() {
    InputState& s = I();
    s.downThisFrame = false;
    s.upThisFrame = false;
    s.backKey = false;
    s.batch.clear();
    s.batch.swap(s.queue);
    for (std::size_t i = 0; i < s.batch.size(); ++i) {
        const InputEvent e = s.batch[i];
        const bool consumed = Consumed(e);
        switch (e.type) {
            case InputEventType::PointerDown:
            case InputEventType::PointerMove:
            case InputEventType::PointerUp: Route(e, consumed); break;
            case InputEventType::BackKey:
                if (!consumed) s.backKey = true;
                break;
            case InputEventType::Pause:
                if (!s.paused) {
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
        }
    }
    s.batch.clear();
}

void InputEvents::Reset() {
    InputState& s = I();
    s.queue.clear();
    s.batch.clear();
    s.pointers.clear();
    s.downThisFrame = s.upThisFrame = s.backKey = s.paused = false;
}

}  // namespace engine
