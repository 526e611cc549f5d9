// UIGrid: lays its children out in cells of cellWidth x cellHeight virtual pixels, in a
// row (Horizontal: left to right, wrapping down after maxPerLine) or a column (Vertical:
// top to bottom, wrapping right after maxPerLine; 0: no wrapping). The first cell's centre
// sits on the grid's origin, or the whole block is centred there with a Center pivot
// (or put against the origin by another pivot). Inactive children take no cell when
// hideInactive is set; sorted orders children by name, otherwise hierarchy order holds.
//
// It repositions when it is enabled and when asked: Reposition() at once, or
// repositionNow = true for the next layout pass (UISystem.h).
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UIWidget.h"

namespace engine {

enum class UIGridArrangement { Horizontal = 0, Vertical = 1 };

class UIGrid : public Component {
public:
    UIGridArrangement arrangement = UIGridArrangement::Horizontal;
    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    int maxPerLine = 0;
    bool hideInactive = true;
    bool sorted = false;
    UIPivot pivot = UIPivot::TopLeft;
    bool repositionNow = false;
    std::function<void()> onReposition;

    void Reposition();
    // The children that take cells, in cell order.
    std::vector<Transform*> GetChildList() const;

    static std::vector<UIGrid*> all();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
