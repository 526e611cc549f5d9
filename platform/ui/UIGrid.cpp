/*
 * Places child transforms in a grid in two passes: the first assigns each child a column and row
 * and notes the largest of both, the second turns them into local positions. The pivot shift needs
 * those maxima, so no child can be placed before all have cells. Enabled grids are also kept in a
 * shared list.
 */
#include "platform/ui/UIGrid.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
// Allocated once and never freed, so it outlives any grid disabled during program exit.
EnabledList<UIGrid>& Enabled() {
    static auto* list = new EnabledList<UIGrid>();
    return *list;
}
}  // namespace

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> out;
    for (Transform* t : transform()->children()) {
        if (hideInactive && !t->gameObject()->activeSelf()) continue;
        out.push_back(t);
    }
    if (sorted) {
        // Stable, so children with equal names keep their hierarchy order.
        std::stable_sort(out.begin(), out.end(), [](Transform* a, Transform* b) {
            return a->gameObject()->name() < b->gameObject()->name();
        });
    }
    return out;
}

void UIGrid::Reposition() {
    // Cleared first, so a request made inside onReposition survives for later.
    repositionNow = false;
    const std::vector<Transform*> list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<std::pair<int, int>> cells;
    cells.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        cells.emplace_back(x, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (arrangement == UIGridArrangement::Horizontal) {
            // The increment runs even without wrapping. With maxPerLine 3, five children get
            // (0,0), (1,0), (2,0), (0,1), (1,1).
            if (++x >= maxPerLine && maxPerLine > 0) {
                x = 0;
                ++y;
            }
        } else if (++y >= maxPerLine && maxPerLine > 0) {
            y = 0;
            ++x;
        }
    }
    // The pivot places the block of cell centres: TopLeft keeps the first centre on the origin.
    const Vector2 p = PivotOffset(pivot);
    // Spans run between outer cell centres: three columns of 100 span 200, not 300.
    const float spanX = static_cast<float>(maxX) * cellWidth, spanY = static_cast<float>(maxY) * cellHeight;
    const float ox = -p.x * spanX, oy = (1.0f - p.y) * spanY;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Only x and y are written; z stays.
        Vector3& pos = list[i]->localPosition;
        pos.x = ox + static_cast<float>(cells[i].first) * cellWidth;
        pos.y = oy - static_cast<float>(cells[i].second) * cellHeight;
    }
    if (onReposition) onReposition();
}

void UIGrid::OnEnable() {
    UISystem::Install();
    Enabled().Add(this);
    Reposition();
}

void UIGrid::OnDisable() { Enabled().Remove(this); }

std::vector<UIGrid*> UIGrid::all() { return Enabled().InCreationOrder(); }

}  // namespace engine
