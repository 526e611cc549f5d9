#include "effects/GridResizer.h"

#include <algorithm>


void GridResizer::OnEnable() { Resize(); }

void GridResizer::Resize() {
    if (!target) target = GetComponent<engine::UIGrid>();
    activeChildCount = 0;
    // Appended as they stand: after a re-enable each child is listed twice until the next
    // frame's count sees the difference and rebuilds the list.
    for (engine::Transform* child : transform()->children()) {
        Childs.emplace_back(child->gameObject());
        if (child->gameObject()->activeSelf()) ++activeChildCount;
    }
    if (!target) return;
    if (target->arrangement == engine::UIGridArrangement::Horizontal) {
        const float w = Padding + ObjectSize.x;
        const float n = static_cast<float>(activeChildCount);
        target->cellWidth = n > 0.0f ? w + std::max((MaxSize.x - (Padding + w * n)) / n, 0.0f) : w;
    }
    target->Reposition();
}

void GridResizer::Update() {
    int active = 0;
    for (const auto& c : Childs) {
        if (c && c->activeSelf()) ++active;
    }
    if (active != activeChildCount) {
        Childs.clear();
        Resize();
    }
}
