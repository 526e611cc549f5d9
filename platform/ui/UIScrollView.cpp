/*
 * Scrolls content by moving the view's own transform while shifting the panel's clip rectangle the
 * opposite way, so the window stays put on screen. MoveRelative does both, and the other movers
 * end in it. A press arms the drag, drags move the content, and release turns the sampled velocity
 * into momentum; LateUpdate then spends momentum and wheel scroll until the view rests.
 * ConstrainOffset measures how far the content is off the window, and RestrictWithinBounds applies
 * that at once or through the spring. m_ShouldMove keeps LateUpdate working from a press or wheel
 * step until the stop is reported.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISpringPanel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {

// A glide ends below this speed (units per second) ...
constexpr float kStopSpeed = 1.0f;
// ... once the remaining wheel scroll is below this.
constexpr float kScrollEpsilon = 0.0001f;
// How fast remaining wheel scroll turns into speed (per second).
constexpr float kWheelFeedRate = 20.0f;
// How much faster a glide slows while the content is past an end.
constexpr float kOutOfBoundsDamping = 4.0f;

float Safe(float scale) { return std::fabs(scale) > 1e-6f ? scale : 1.0f; }

}  // namespace

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

// Creates the spring on first need, switched off and aimed at the current position; Begin gives it
// a real target.
UISpringPanel* UIScrollView::spring() {
    if (auto* s = GetComponent<UISpringPanel>()) return s;
    auto* s = gameObject()->AddComponent<UISpringPanel>();
    s->SetEnabled(false);
    s->target = transform()->localPosition;
    return s;
}

void UIScrollView::DisableSpring() {
    if (auto* s = GetComponent<UISpringPanel>()) s->SetEnabled(false);
}

void UIScrollView::StopMomentum() {
    m_Momentum = Vector3();
    m_Scroll = 0.0f;
}

Vector3 UIScrollView::Filter(Vector3 v) const {
    v.z = 0.0f;
    if (movement == UIScrollMovement::Horizontal) v.y = 0.0f;
    if (movement == UIScrollMovement::Vertical) v.x = 0.0f;
    return v;
}

void UIScrollView::MoveRelative(const Vector3& relative) {
    Transform* t = transform();
    t->localPosition = t->localPosition + relative;
    if (UIPanel* p = panel()) {
        // relative is in the parent's space but clipCenter is in the view's own, hence the
        // division: a move of 50 at scale 2 shifts the clip centre by -25.
        const Vector3 s = t->localScale;
        p->clipCenter = p->clipCenter - Vector2(relative.x / Safe(s.x), relative.y / Safe(s.y));
    }
    onClipMove.Invoke();
}

void UIScrollView::MoveAbsolute(const Vector3& worldOffset) {
    Transform* parent = transform()->parent();
    if (parent == nullptr) {
        MoveRelative(worldOffset);
        return;
    }
    // Converting two points and subtracting cancels the parent's position, leaving a pure offset.
    MoveRelative(parent->InverseTransformPoint(worldOffset) - parent->InverseTransformPoint(Vector3()));
}

void UIScrollView::MoveCustom(const Vector3& localPosition) { MoveRelative(localPosition - transform()->localPosition); }

bool UIScrollView::ContentBounds(Rect& out) const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const Transform* self = transform();
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (w->gameObject() == gameObject() || !w->isActiveAndEnabled()) continue;
        Vector3 corners[4];
        w->GetWorldCorners(corners);
        for (const Vector3& c : corners) {
            const Vector3 p = self->InverseTransformPoint(c);
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (any) out = Rect::MinMaxRect(x0, y0, x1, y1);
    return any;
}

namespace {
// The move of the view along one axis that puts the content [c0, c1] back over the window
// [v0, v1] (both in the view's own space): the window inside the content when the content
// is larger, the content's start (top or left) on the window's otherwise.
float AxisConstrain(float v0, float v1, float c0, float c1, bool startAtMax) {
    // The move m must satisfy v1 - c1 <= m <= v0 - c0; larger content guarantees that order, which
    // std::clamp needs. Window 0 to 100 and content 20 to 320 allow -220 to -20, so the answer is
    // -20. Zero means nothing to correct.
    if (c1 - c0 > v1 - v0) return std::clamp(0.0f, v1 - c1, v0 - c0);
    return startAtMax ? v1 - c1 : v0 - c0;
}
}  // namespace

Vector3 UIScrollView::ConstrainOffset() const {
    const UIPanel* p = panel();
    Rect content;
    if (p == nullptr || p->clipping == UIClipping::None || !ContentBounds(content)) return {};
    const Rect clip = p->clipRect();
    const Vector2 soft(std::min(p->clipSoftness.x, clip.width * 0.5f), std::min(p->clipSoftness.y, clip.height * 0.5f));
    // The content comes to rest inside the soft border, where it is not faded.
    const Rect window(clip.x + soft.x, clip.y + soft.y, clip.width - 2.0f * soft.x, clip.height - 2.0f * soft.y);
    Vector3 r;
    if (movement != UIScrollMovement::Vertical) {
        r.x = AxisConstrain(window.xMin(), window.xMax(), content.xMin(), content.xMax(), false);
    }
    if (movement != UIScrollMovement::Horizontal) {
        r.y = AxisConstrain(window.yMin(), window.yMax(), content.yMin(), content.yMax(), true);
    }
    const Vector3 s = transform()->localScale;
    // From the view's space to the parent's, as MoveRelative expects.
    return Vector3(r.x * s.x, r.y * s.y, 0.0f);
}

bool UIScrollView::Fits() const {
    const UIPanel* p = panel();
    Rect content;
    // With nothing to measure the content counts as fitting, so disableDragIfFits then turns press
    // and wheel away.
    if (p == nullptr || p->clipping == UIClipping::None || !ContentBounds(content)) return true;
    const Rect clip = p->clipRect();
    const bool fitsX = content.width <= clip.width - 2.0f * p->clipSoftness.x;
    const bool fitsY = content.height <= clip.height - 2.0f * p->clipSoftness.y;
    if (movement == UIScrollMovement::Horizontal) return fitsX;
    if (movement == UIScrollMovement::Vertical) return fitsY;
    return fitsX && fitsY;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 r = ConstrainOffset();
    // Squared length: corrections up to 0.1 units are ignored.
    if (r.sqrMagnitude() <= 0.01f) return false;
    if (!instant && dragEffect == UIDragEffect::MomentumAndSpring) {
        Vector3 to = transform()->localPosition + r;
        to.x = std::round(to.x);
        to.y = std::round(to.y);
        UISpringPanel* s = spring();
        s->strength = springStrength;
        s->Begin(to);
    } else {
        MoveRelative(r);
        // Momentum is dropped only on the corrected axis, so a glide along the other goes on.
        if (std::fabs(r.x) > 0.01f) m_Momentum.x = 0.0f;
        if (std::fabs(r.y) > 0.01f) m_Momentum.y = 0.0f;
        m_Scroll = 0.0f;
    }
    return true;
}

bool UIScrollView::PointerPoint(const Vector2& screen, Vector3& out) const {
    const Camera* cam = UISystem::CameraFor(gameObject());
    if (cam == nullptr) return false;
    const Vector3 world = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    const Transform* parent = transform()->parent();
    // Measured in the parent's space, because the view's own space moves with the drag.
    out = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return true;
}

void UIScrollView::OnDragPress(const PointerEvent& e) {
    if (!isActiveAndEnabled() || (disableDragIfFits && Fits())) return;
    m_Pressed = true;
    m_Dragging = false;
    m_Velocity = m_Momentum = m_FrameOffset = Vector3();
    m_Scroll = 0.0f;
    m_ShouldMove = true;
    DisableSpring();
    PointerPoint(e.screenPosition, m_LastPos);
}

void UIScrollView::OnBeginDrag(const PointerEvent& e) {
    if (!m_Pressed) return;
    m_Dragging = true;
    // The drag starts from here, so the content does not jump by the threshold.
    PointerPoint(e.screenPosition, m_LastPos);
    onDragStarted.Invoke();
}

void UIScrollView::OnDrag(const PointerEvent& e) {
    if (!m_Pressed || !m_Dragging) return;
    Vector3 at;
    if (!PointerPoint(e.screenPosition, at)) return;
    Vector3 offset = Filter(at - m_LastPos);
    m_LastPos = at;
    if (offset.sqrMagnitude() <= 0.0f) return;
    // Summed before the half-speed rule, so the velocity follows the pointer and not the slowed
    // content.
    m_FrameOffset = m_FrameOffset + offset;
    if (restrictWithinPanel && dragEffect == UIDragEffect::MomentumAndSpring) {
        // Past an end the content follows at half speed.
        if (ConstrainOffset().magnitude() > 1.0f) offset = offset * 0.5f;
        MoveRelative(offset);
    } else {
        MoveRelative(offset);
        if (restrictWithinPanel) RestrictWithinBounds(true);
    }
}

void UIScrollView::SampleVelocity() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const Vector3 now = m_FrameOffset * (1.0f / dt);
    // Half old, half new: 10 units in 0.02 seconds is 500 a second, so velocity goes from 0 to
    // 250. A pointer held still halves it each frame, and release then gives little glide.
    m_Velocity = Vector3::Lerp(m_Velocity, now, 0.5f);
    m_FrameOffset = Vector3();
}

void UIScrollView::OnDragRelease(const PointerEvent&) {
    if (!m_Pressed) return;
    // Movement since the last LateUpdate still counts towards the release speed.
    if (m_FrameOffset.sqrMagnitude() > 0.0f) SampleVelocity();
    const bool dragged = m_Dragging;
    m_Pressed = false;
    m_Dragging = false;
    m_Momentum = dragged && dragEffect != UIDragEffect::None ? Filter(m_Velocity * momentumAmount) : Vector3();
    m_Velocity = Vector3();
    m_ShouldMove = true;
    if (restrictWithinPanel && panel() != nullptr) {
        const Vector3 r = ConstrainOffset();
        if (r.sqrMagnitude() > 0.01f) {
            // Released past an end: back over the window, no glide away from it.
            if (std::fabs(r.x) > 0.01f) m_Momentum.x = 0.0f;
            if (std::fabs(r.y) > 0.01f) m_Momentum.y = 0.0f;
            RestrictWithinBounds(dragEffect == UIDragEffect::None);
        }
    }
    if (dragged) onDragFinished.Invoke();
}

void UIScrollView::OnScroll(const PointerEvent& e) {
    if (!isActiveAndEnabled() || scrollWheelFactor == 0.0f || e.scroll == 0.0f) return;
    if (disableDragIfFits && Fits()) return;
    DisableSpring();
    m_ShouldMove = true;
    // A turn of direction discards what is left of the old scroll instead of working against it.
    if ((m_Scroll > 0.0f) != (e.scroll > 0.0f)) m_Scroll = 0.0f;
    m_Scroll += e.scroll * scrollWheelFactor;
}

void UIScrollView::LateUpdate() {
    if (!m_ShouldMove) return;
    // A long stall counts as at most a quarter of a second.
    const float dt = std::min(Time::unscaledDeltaTime(), 0.25f);
    if (m_Pressed) {
        SampleVelocity();
        m_Scroll = 0.0f;
        return;
    }
    const float speed = m_Momentum.magnitude();
    if (speed > kStopSpeed || std::fabs(m_Scroll) > kScrollEpsilon) {
        // Remaining wheel scroll becomes speed over a few frames.
        const float feed = m_Scroll * (1.0f - std::exp(-kWheelFeedRate * dt));
        m_Scroll -= feed;
        if (std::fabs(m_Scroll) <= kScrollEpsilon) m_Scroll = 0.0f;
        if (movement == UIScrollMovement::Horizontal) {
            m_Momentum.x += feed * wheelSpeed;
        } else {
            // Free movement also takes the wheel vertically; positive scroll lowers y.
            m_Momentum.y -= feed * wheelSpeed;
        }
        // The floor keeps the division by k below valid.
        float k = std::max(dampenStrength, 0.01f);
        if (restrictWithinPanel && ConstrainOffset().sqrMagnitude() > 0.01f) k *= kOutOfBoundsDamping;
        const float keep = std::exp(-k * dt);
        // The distance covered while speed decays as exp(-k * t), so with a steady k the glide's
        // length hardly depends on frame rate: momentum 900 with k = 9 travels about 100 units in
        // all.
        const Vector3 step = m_Momentum * ((1.0f - keep) / k);
        m_Momentum = m_Momentum * keep;
        MoveRelative(Filter(step));
        if (restrictWithinPanel && panel() != nullptr) {
            const UISpringPanel* s = GetComponent<UISpringPanel>();
            // A spring already under way is left alone rather than given a new target each frame.
            if (s == nullptr || !s->enabled()) RestrictWithinBounds(false);
        }
        onMomentumMove.Invoke();
        // speed was taken before this frame's wheel feed and damping.
        onCustomMomentumMove.Invoke(speed);
        return;
    }
    m_Momentum = Vector3();
    m_Scroll = 0.0f;
    // While the spring runs m_ShouldMove stays set, so the stop is reported once it has finished.
    if (const UISpringPanel* s = GetComponent<UISpringPanel>(); s != nullptr && s->enabled()) return;
    m_ShouldMove = false;
    onStoppedMoving.Invoke();
}

// Forgets the press, so later drag and release events are ignored until a new press; an enabled
// spring is not touched.
void UIScrollView::OnDisable() {
    m_Pressed = false;
    m_Dragging = false;
    m_Velocity = m_Momentum = m_FrameOffset = Vector3();
    m_Scroll = 0.0f;
}

}  // namespace engine
