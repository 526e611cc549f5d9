// UIScrollView: a list the player drags (the world map's stage list, long popups). It sits
// on the object of a clipped UIPanel; dragging moves that object while the panel's clip
// moves the other way, so the window stays where it is on screen and the content slides
// through it. Everything below the object is the content.
//
//   auto* view = list->AddComponent<engine::UIScrollView>();   // next to a clipped UIPanel
//   view->movement = engine::UIScrollMovement::Vertical;
//   int id = view->onCustomMomentumMove.Add([this](float speed) { OnMoved(speed); });
//   view->onStoppedMoving.Add([this] { OnStopMove(); });
//   view->MoveCustom({0, 562, 0});                           // jump: local y becomes 562
//   view->spring()->Begin({0, 1130, 0});                     // glide there
//
// Rules:
// - Drags of presses on the view or anything below it (row buttons included) move the
//   content with the pointer along `movement`; a drag that starts on a button scrolls and
//   never clicks it (InputEvents.h). After the release the content glides on at the speed
//   of the release (times momentumAmount), slowing by dampenStrength per second.
// - The mouse wheel over the view or its rows feeds the glide: each notch, times
//   scrollWheelFactor, is remaining wheel scroll that turns into speed over a few frames
//   (turned away from the user, a vertical list shows what is above).
// - Every frame of a glide, after the move, onMomentumMove and then onCustomMomentumMove
//   (with the glide speed the frame started with, units per second) are raised. When the
//   glide has ended (speed below 1 unit per second, no wheel scroll left) and no spring is
//   moving the view, onStoppedMoving is raised once.
// - restrictWithinPanel keeps the content over the window: a drag past an end moves at
//   half speed, and on release (or when a glide runs past an end) the view springs back,
//   with MomentumAndSpring, or is put back at once otherwise. Content smaller than the
//   window rests against its top (left for horizontal lists).
// - MoveRelative is every move's way (drags, glides, springs, MoveCustom): it moves the
//   object and the clip and raises onClipMove, which recycled rows (UIWrapContent) follow.
// - Speeds and moves are in the object's parent's units (the UI's virtual pixels).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/PointerHandlers.h"

namespace engine {

class UIPanel;
class UISpringPanel;

enum class UIScrollMovement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
enum class UIDragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

class UIScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    UIScrollMovement movement = UIScrollMovement::Vertical;
    UIDragEffect dragEffect = UIDragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // Content that fits in the window does not move.
    bool disableDragIfFits = false;
    float momentumAmount = 1.0f;
    float dampenStrength = 6.0f;
    float scrollWheelFactor = 0.25f;
    // Speed given by one unit of wheel scroll (units per second).
    float wheelSpeed = 2400.0f;
    // Strength of the spring that puts the content back over the window.
    float springStrength = 13.0f;

    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onMomentumMove;
    Event<float> onCustomMomentumMove;
    Event<> onStoppedMoving;
    Event<> onClipMove;

    UIPanel* panel() const;
    // The view's spring mover, added (disabled) on first use.
    UISpringPanel* spring();
    bool isPressed() const { return m_Pressed; }
    bool isDragging() const { return m_Dragging; }
    // Gliding, springing or waiting to raise onStoppedMoving.
    bool isMoving() const { return m_ShouldMove; }
    Vector3 momentum() const { return m_Momentum; }
    float remainingWheelScroll() const { return m_Scroll; }

    // Moves the object by `relative` (parent units) and the clip the other way.
    void MoveRelative(const Vector3& relative);
    // The same by a world-space offset.
    void MoveAbsolute(const Vector3& worldOffset);
    // Moves so that the object's local position becomes localPosition.
    void MoveCustom(const Vector3& localPosition);

    // The content's bounds in the object's own space (active widgets below it); false
    // when it has none.
    bool ContentBounds(Rect& out) const;
    // The move (parent units) that would put the content back over the window.
    Vector3 ConstrainOffset() const;
    // Puts the content back over the window: at once, or with the spring for
    // MomentumAndSpring unless instant. False when it was already there.
    bool RestrictWithinBounds(bool instant);
    void DisableSpring();
    // Ends a glide at once (the stopped notification follows in the next frame).
    void StopMomentum();

    void OnDragPress(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnDragRelease(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool PointerPoint(const Vector2& screen, Vector3& out) const;
    Vector3 Filter(Vector3 v) const;
    bool Fits() const;
    void SampleVelocity();

    bool m_Pressed = false;
    bool m_Dragging = false;
    bool m_ShouldMove = false;
    Vector3 m_LastPos;
    Vector3 m_FrameOffset;
    Vector3 m_Velocity;  // while pressed: the pointer's smoothed speed
    Vector3 m_Momentum;  // the glide's speed
    float m_Scroll = 0.0f;
};

}  // namespace engine
