// UIWrapContent: recycled rows. A few row objects (the children of this object, inside a
// UIScrollView) stand for a list of any length: as the list scrolls, a row that leaves the
// window on one side moves to the other end and the game is asked to fill it for its new
// place (onInitializeItem: the row object, its slot among the rows, and its real index).
// The world map shows its 292 stages in seven such rows.
//
//   auto* rows = content->AddComponent<engine::UIWrapContent>();
//   rows->itemSize = 200;                 // row pitch in the content's units
//   rows->minIndex = -72;                 // real indices run 0, -1, ..., -72 downward
//   rows->onInitializeItem.Add([this](engine::GameObject* row, int wrap, int real) { Fill(row, real); });
//   rows->SortBasedOnScrollMovement();    // rows in order from the top, each filled once
//
// Rules:
// - A row's real index is its position along the scroll direction divided by itemSize,
//   rounded: rows of a vertical list go down from 0 (0, -1, -2, ...), rows of a horizontal
//   one go right (0, 1, 2, ...).
// - The rows follow every move of the scroll view (its onClipMove): a row further than half
//   of all rows' span from the window's centre moves by that whole span toward the other
//   end, as many times as it takes, and is filled once at its final place. A place outside
//   minIndex..maxIndex is never taken (the row stays; minIndex == maxIndex: no limit), and
//   then the scroll view is told to keep the content within the window, so the list stops
//   at its ends; otherwise it is free.
// - SortBasedOnScrollMovement orders the rows by their position (top first, or left first),
//   lines them up from 0 at itemSize apart and fills each; WrapContent re-places them for
//   the window as it is now. At its start the container sorts the rows itself unless the
//   game has done so already.
// - The rows are the children taken by the last sort (only the active ones with
//   hideInactive).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class UIPanel;
class UIScrollView;

class UIWrapContent : public Component {
public:
    float itemSize = 100.0f;
    int minIndex = 0;
    int maxIndex = 0;
    bool hideInactive = false;
    // The fill request: row object, wrap index (slot among the rows), real index.
    Event<GameObject*, int, int> onInitializeItem;

    UIWrapContent() = default;
    // A clone keeps the settings and takes its rows and scroll view afresh.
    UIWrapContent(const UIWrapContent& o)
        : Component(o), itemSize(o.itemSize), minIndex(o.minIndex), maxIndex(o.maxIndex), hideInactive(o.hideInactive) {}

    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    void WrapContent();
    // The rows in slot order.
    std::vector<Transform*> rows() const;
    // The real index of a row at its current place.
    int RealIndexOf(const Transform* row) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Cache();
    bool Horizontal() const;
    void Collect();
    void ResetChildPositions();
    void UpdateItem(Transform* row, int slot);

    Ref<UIScrollView> m_Scroll;
    Ref<UIPanel> m_Panel;
    int m_Listener = 0;
    bool m_Started = false;
    bool m_Sorted = false;
    std::vector<Ref<Transform>> m_Rows;
};

}  // namespace engine
