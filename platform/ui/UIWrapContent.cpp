/*
 * Lays child rows out along one axis and shifts them by whole spans so that they stay around the
 * centre of the panel's clip window. A sort collects the rows into m_Rows, whose order fixes each
 * row's slot, then places and fills them; after that each clip move of the scroll view calls
 * WrapContent, which refills only the rows it moves. A row's real index is read back from its
 * position, so a row is always placed before it is filled.
 */
#include "platform/ui/UIWrapContent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

namespace engine {

bool UIWrapContent::Cache() {
    if (!m_Scroll) m_Scroll = GetComponentInParent<UIScrollView>(true);
    if (!m_Panel) m_Panel = GetComponentInParent<UIPanel>(true);
    return m_Panel;
}

bool UIWrapContent::Horizontal() const {
    // Without a scroll view, or with any other movement, the list counts as vertical.
    return m_Scroll && m_Scroll->movement == UIScrollMovement::Horizontal;
}

int UIWrapContent::RealIndexOf(const Transform* row) const {
    if (row == nullptr || itemSize == 0.0f) return 0;
    const float along = Horizontal() ? row->localPosition.x : row->localPosition.y;
    return static_cast<int>(std::lround(along / itemSize));
}

std::vector<Transform*> UIWrapContent::rows() const {
    std::vector<Transform*> out;
    for (const Ref<Transform>& r : m_Rows) {
        if (r) out.push_back(r.get());
    }
    return out;
}

void UIWrapContent::Collect() {
    m_Rows.clear();
    for (Transform* t : transform()->children()) {
        if (hideInactive && !t->gameObject()->activeSelf()) continue;
        m_Rows.emplace_back(t);
    }
}

void UIWrapContent::SortBasedOnScrollMovement() {
    m_Sorted = true;
    // Horizontal() reads m_Scroll, so the look-up has to come before it.
    Cache();
    Collect();
    const bool horizontal = Horizontal();
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [horizontal](const Ref<Transform>& a, const Ref<Transform>& b) {
        return horizontal ? a->localPosition.x < b->localPosition.x : a->localPosition.y > b->localPosition.y;
    });
    ResetChildPositions();
}

void UIWrapContent::SortAlphabetically() {
    m_Sorted = true;
    Cache();
    Collect();
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const Ref<Transform>& a, const Ref<Transform>& b) {
        return a->gameObject()->name() < b->gameObject()->name();
    });
    ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
    const bool horizontal = Horizontal();
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        Transform* t = m_Rows[i].get();
        const float at = static_cast<float>(i) * itemSize;
        t->localPosition = horizontal ? Vector3(at, 0.0f, 0.0f) : Vector3(0.0f, -at, 0.0f);
        // At a pitch of 200, slot 2 sits at y = -400 and is filled as real index -2, or in a
        // horizontal list at x = 400 as 2.
        UpdateItem(t, static_cast<int>(i));
    }
}

void UIWrapContent::UpdateItem(Transform* row, int slot) {
    if (onInitializeItem.empty()) return;
    onInitializeItem.Invoke(row->gameObject(), slot, RealIndexOf(row));
}

void UIWrapContent::WrapContent() {
    // A zero pitch would give a zero span, and the steps below would never bring a row nearer.
    if (!Cache() || m_Rows.empty() || itemSize <= 0.0f) return;
    const bool horizontal = Horizontal();
    // The window's centre in this object's space.
    const UIPanel* panel = m_Panel.get();
    // The clip centre is in the panel's space and the rows are in this object's, so it is
    // converted through world space.
    const Vector3 world = panel->transform()->TransformPoint(Vector3(panel->clipCenter.x, panel->clipCenter.y, 0.0f));
    const Vector3 centre = transform()->InverseTransformPoint(world);
    const float mid = horizontal ? centre.x : centre.y;
    const float span = itemSize * static_cast<float>(m_Rows.size());
    const float ext = span * 0.5f;
    const bool limited = minIndex != maxIndex;
    bool allWithinRange = true;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        Transform* t = m_Rows[i].get();
        // An empty entry still counts in span, so the other rows keep their pitch and slots.
        if (t == nullptr) continue;
        float pos = horizontal ? t->localPosition.x : t->localPosition.y;
        bool moved = false;
        // Each step moves the row past all the others; it stops at the list's ends.
        for (int guard = 0; guard < 1000000; ++guard) {
            const float d = pos - mid;
            float next;
            if (d < -ext) {
                next = pos + span;
            } else if (d > ext) {
                // Seven rows at 200 span 1400: with the centre at -900, the row at 0 is 900 away,
                // over the limit of 700, and goes to -1400, real index -7.
                next = pos - span;
            } else {
                break;
            }
            const int real = static_cast<int>(std::lround(next / itemSize));
            if (limited && (real < minIndex || real > maxIndex)) {
                // The row keeps the place it has reached: with maxIndex 0, a row at -1200 that
                // would step to 200, index 1, stays.
                allWithinRange = false;
                break;
            }
            pos = next;
            moved = true;
        }
        if (!moved) continue;
        Vector3 p = t->localPosition;
        (horizontal ? p.x : p.y) = pos;
        t->localPosition = p;
        UpdateItem(t, static_cast<int>(i));
    }
    if (m_Scroll) m_Scroll->restrictWithinPanel = !allWithinRange;
}

void UIWrapContent::Start() {
    m_Started = true;
    // Rows the game has already sorted keep their places and fills.
    if (!m_Sorted) SortBasedOnScrollMovement();
    WrapContent();
}

void UIWrapContent::OnEnable() {
    Cache();
    if (m_Scroll && m_Listener == 0) m_Listener = m_Scroll->onClipMove.Add([this] { WrapContent(); });
    // Clip moves were not heard while disabled, so the rows are placed anew; before Start() this
    // is left to Start().
    if (m_Started) WrapContent();
}

void UIWrapContent::OnDisable() {
    // The handler captures this, so it must not stay subscribed after the component is gone.
    if (m_Scroll && m_Listener != 0) m_Scroll->onClipMove.Remove(m_Listener);
    m_Listener = 0;
}

}  // namespace engine
