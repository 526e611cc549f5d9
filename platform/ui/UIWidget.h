// UIWidget: the base of everything the UI toolkit draws (sprites, labels, the mask
// overlay) and of plain container rectangles. A widget has a size in virtual pixels (the UI
// root's units), a pivot (the point of the rectangle that sits on its transform), a drawing
// depth inside its panel, and a colour with alpha; colour and alpha tweens (platform/tween,
// the widget tweens) work on it through color()/SetColor().
//
//   auto* w = go->AddComponent<engine::UIWidget>();
//   w->SetDimensions(200, 80);
//   w->SetPivot(engine::UIPivot::TopLeft);
//   w->SetDepth(3);
//   w->SetAlpha(0.5f);
//
// Rules:
// - The final alpha is the widget's own alpha times that of every widget and panel above
//   it, so fading a container fades what it holds.
// - A widget is drawn by the nearest UIPanel above it (none: not drawn), after the widgets
//   of lower depth of that panel; equal depths keep the hierarchy's order.
// - isVisible() tells whether the widget reached the screen in the last frame drawn: active,
//   with some alpha, and not wholly outside its panel's clip or the screen.
// - A widget's BoxCollider2D (the toolkit's click area) follows the widget's rectangle in
//   the UI's layout pass unless autoResizeBoxCollider is off.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/Collider2D.h"
#include "platform/ui/UIGeometry.h"

namespace engine {

class GameObject;
class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rectangle, from its bottom-left corner. Inline: the layout
// pass fits click areas to their widgets' rectangles every frame.
inline Vector2 PivotOffset(UIPivot pivot) {
    static constexpr float kX[9] = {0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f};
    static constexpr float kY[9] = {1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    const auto i = static_cast<unsigned>(pivot);
    return i < 9 ? Vector2(kX[i], kY[i]) : Vector2(0.5f, 0.5f);
}

class UIWidget : public Component {
public:
    bool autoResizeBoxCollider = true;

    int width() const {
        SettleSize();
        return m_Width;
    }
    int height() const {
        SettleSize();
        return m_Height;
    }
    // Sizes below zero count as zero.
    virtual void SetDimensions(int width, int height);
    void SetWidth(int width) { SetDimensions(width, height()); }
    void SetHeight(int height) { SetDimensions(width(), height); }

    UIPivot pivot() const { return m_Pivot; }
    void SetPivot(UIPivot pivot) { m_Pivot = pivot; }
    Vector2 pivotOffset() const { return PivotOffset(m_Pivot); }

    int depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    Color color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = Mathf::Clamp01(alpha); }
    float finalAlpha() const;

    bool isVisible() const;
    // The panel that draws this widget: the nearest one on this object or above it.
    UIPanel* panel() const;

    // The rectangle in the widget's own space.
    Rect localRect() const {
        const Vector2 p = pivotOffset();
        const float w = static_cast<float>(width()), h = static_cast<float>(height());
        return Rect(-p.x * w, -p.y * h, w, h);
    }
    // World corners, counter-clockwise from the bottom-left.
    void GetWorldCorners(Vector3 corners[4]) const;

    // Sizes the widget to its content's natural pixel size (sprites, labels).
    virtual void MakePixelPerfect() {}
    // Fits the object's BoxCollider2D (if any) to the rectangle; the second form fits the
    // collider box() gives, for a caller that already holds it.
    // (In line: the layout pass fits every click area on every frame.)
    void ResizeCollider();
    void ResizeCollider(BoxCollider2D& box) {
        if (!autoResizeBoxCollider) return;
        const Rect r = localRect();
        box.size = r.size();
        box.offset = r.center();
    }

    // What the widget draws; called by its panel.
    virtual void OnDraw(UIDrawContext& ctx) const {}
    // Called by the panel each frame it draws the widget.
    void MarkDrawn(bool reachedScreen) const;

    // Enabled widgets on active objects, in creation order.
    static std::vector<UIWidget*> all();
    // The same list without a copy, for a pass that enables and disables nothing; and a
    // number that changes whenever the list does.
    static const std::vector<UIWidget*>& enabledView();
    static std::uint64_t enabledVersion();
    // The object's BoxCollider2D as the layout pass fits it (null: none).
    BoxCollider2D* box();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // A widget whose size waits on work it has put off (a label's text layout) marks it so;
    // every read or write of the size first does that work, through SettlePendingSize().
    void MarkSizePending() const { m_SizePending = true; }
    bool sizePending() const { return m_SizePending; }
    void SettleSize() const {
        if (!m_SizePending) return;
        m_SizePending = false;
        SettlePendingSize();
    }
    virtual void SettlePendingSize() const {}

private:
    mutable bool m_SizePending = false;
    int m_Width = 100;
    int m_Height = 100;
    UIPivot m_Pivot = UIPivot::Center;
    int m_Depth = 0;
    Color m_Color = Color::white();
    mutable std::int64_t m_DrawnFrame = -1;
    mutable bool m_ReachedScreen = false;
    // The object's BoxCollider2D as last looked up, good while the widget sits on that
    // object and its component list has not changed since (a copied widget looks again).
    const GameObject* m_BoxOwner = nullptr;
    std::uint32_t m_BoxVersion = 0;
    BoxCollider2D* m_Box = nullptr;
};

}  // namespace engine
