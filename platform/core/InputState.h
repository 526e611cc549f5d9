// The input state behind InputEvents (InputEvents.cpp keeps the queue, keys and text;
// PointerRouting.cpp routes pointer events to objects). Not for use outside the engine core.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/InputEvents.h"

namespace engine::detail {

struct PointerState {
    Vector2 position;
    bool held = false;
    PointerButton button = PointerButton::Left;
    Vector2 pressPosition;
    Ref<GameObject> pressed;
    Ref<GameObject> hovered;
    // The drag handler of the press (a component that derives from DragHandler).
    Ref<Component> dragHandler;
    bool dragging = false;
    // The last click, for click counts.
    Ref<GameObject> lastClick;
    PointerButton lastClickButton = PointerButton::Left;
    std::int64_t lastClickMicros = 0;
    int lastClickCount = 0;
};

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> batch;
    InputEvents::HitTest hitTest;
    std::vector<std::pair<int, InputEvents::Listener>> listeners;
    int nextListener = 1;
    std::map<int, PointerState> pointers;
    const PointerEvent* current = nullptr;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool backKey = false;
    bool paused = false;
    bool focused = true;

    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::vector<KeyCode> typed;
    float scroll = 0.0f;
    std::string text;
    std::string composition;
    int compositionCursor = 0;

    bool textInputWanted = false;
    Rect textInputRect;
    float dragThreshold = 10.0f;
    float doubleClickTime = 0.3f;
};

InputState& Input();
// Routes one pointer or wheel event (PointerRouting.cpp); consumed: a listener took it.
void RoutePointer(const InputEvent& e, bool consumed);
void RouteScroll(const InputEvent& e, bool consumed);

}  // namespace engine::detail
