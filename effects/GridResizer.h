// Spreads a horizontal UI grid's cells over a width: each cell is at least one object wide
// plus padding, and what is left of MaxSize.x is shared equally between the active
// children. It lays out when enabled and again whenever the number of active children
// changes. With no active child the cells keep the smallest width (nothing to share out).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIGrid.h"

class GridResizer : public engine::Component {
public:
    engine::Vector2 MaxSize;
    engine::Vector2 ObjectSize;
    float Padding = 0.0f;
    engine::Ref<engine::UIGrid> target;
    std::vector<engine::Ref<engine::GameObject>> Childs;
    int activeChildCount = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Resize();
};
