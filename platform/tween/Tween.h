// Tweens: values that move from where they are to an end value over a time, eased, on the
// engine's scaled clock. They are started and forgotten (or kept as a handle to change or
// kill them), and they are advanced in the frame's tween phase, after the timed sequences
// and delayed calls of the frame.
//
//   Tween::DOMove(*transform(), {1, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] {...});
//   Tween::DOScale(*transform(), 1.3f, 0.7f).SetLoops(-1, LoopType::Yoyo);
//   Tween::DOLocalRotate(*transform(), {0, 0, 540}, 1.0f, RotateMode::FastBeyond360);
//   Tween::To([&] { return m_Value; }, [&](float v) { m_Value = v; }, 10.0f, 2.0f);
//   Tween::Kill(*transform());        // stop every tween of that transform where it is
//   Tween::Kill(*transform(), true);  // or jump them to their ends first
//
// Rules:
// - A tween reads its start value when it begins (after its delay), so tweens queued in a
//   sequence start from where the earlier ones left the value.
// - The first advance happens in the tween phase of the frame in which the tween was made,
//   by that frame's delta time; a tween made inside a tween callback joins on the next frame.
//   A 0.5 s tween made in frame N's Update shows its end value in frame N + 29, before a
//   0.5 s timed-sequence wait started in the same Update resumes (frame N + 30).
// - Options (ease, delay, loops, speed basis, completion) are set right after creation,
//   before the tween's first advance.
// - Tweens keep running while their target's object is inactive. Transform tweens (and
//   tweens linked to an object with SetLink) end quietly once the target is destroyed:
//   they never touch it again and do not call their completion.
// - The completion is called at most once: when the last pass ends, or by Kill(true).
//   A tween without end (loops -1) completes only through Kill(true), which shows the
//   forward end of the pass under way.
// - A tween that names no ease uses kDefaultEase (OutQuad).
// - Kill(target) stops every tween whose target is that object, also inside sequences
//   (the rest of such a sequence plays on). Transform tweens have the Transform as their
//   target, colour tweens on an object that object.
// - The engine's static resets (scene teardown, shutdown, test fixtures) forget every
//   tween without calling anything.
#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValues.h"

namespace engine {

class Transform;
class Sequence;

enum class RotateMode : std::uint8_t {
    Fast,           // each angle takes the shortest way to the target (at most 180 degrees)
    FastBeyond360,  // each angle turns the whole difference, 540 degrees included
};

// Something with a colour: a public `color` member, or color()/GetColor() with SetColor().
template <class T>
concept ColorTarget = requires(T& t, const Color& c) {
    requires(requires { { t.color } -> std::convertible_to<Color>; t.color = c; }) ||
        (requires { { t.color() } -> std::convertible_to<Color>; t.SetColor(c); }) ||
        (requires { { t.GetColor() } -> std::convertible_to<Color>; t.SetColor(c); });
};

class Tween {
public:
    // An empty handle: inactive, every option is ignored.
    Tween() = default;

    // ---- Starting tweens ----

    // A plain value (float, Vector3 or Color) through a getter and a setter.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static Tween To(Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration);

    // World position; snapping rounds every value set to whole units.
    static Tween DOMove(Transform& target, const Vector3& end, float duration, bool snapping = false);
    static Tween DOMoveX(Transform& target, float end, float duration, bool snapping = false);
    static Tween DOMoveY(Transform& target, float end, float duration, bool snapping = false);
    static Tween DOMoveZ(Transform& target, float end, float duration, bool snapping = false);
    // Local position.
    static Tween DOLocalMove(Transform& target, const Vector3& end, float duration, bool snapping = false);
    static Tween DOLocalMoveX(Transform& target, float end, float duration, bool snapping = false);
    static Tween DOLocalMoveY(Transform& target, float end, float duration, bool snapping = false);
    static Tween DOLocalMoveZ(Transform& target, float end, float duration, bool snapping = false);
    // Local scale: uniform, per vector, or one axis.
    static Tween DOScale(Transform& target, float end, float duration);
    static Tween DOScale(Transform& target, const Vector3& end, float duration);
    static Tween DOScaleX(Transform& target, float end, float duration);
    static Tween DOScaleY(Transform& target, float end, float duration);
    static Tween DOScaleZ(Transform& target, float end, float duration);
    // Euler angles in degrees, world or local.
    static Tween DORotate(Transform& target, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(Transform& target, const Vector3& end, float duration,
                               RotateMode mode = RotateMode::Fast);

    // Colour (all four channels) and alpha through a getter and a setter of Color.
    static Tween DOColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
                         float duration);
    static Tween DOFade(std::function<Color()> getter, std::function<void(const Color&)> setter, float end,
                        float duration);
    // The same on anything with a colour (sprite renderers, widgets); the target is the
    // object itself, and an engine object also ends its tweens when it is destroyed.
    template <ColorTarget T>
    static Tween DOColor(T& target, const Color& end, float duration);
    template <ColorTarget T>
    static Tween DOFade(T& target, float end, float duration);

    // ---- Options (each returns the handle, for chaining) ----

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);  // a key-frame curve over 0..1
    Tween& SetDelay(float seconds);
    // loops: passes to play (-1: without end; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given at creation is a speed in units (degrees) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& OnComplete(std::function<void()> callback);
    // The object Kill(target) finds this tween by (plain-value tweens have none).
    Tween& SetTarget(const void* target);
    // Ends the tween quietly once the object is destroyed (or the predicate turns false).
    Tween& SetLink(const Object& object);
    Tween& SetLink(std::function<bool()> alive);

    // ---- This tween ----

    // Stops it; with complete, first jumps to its final state and calls its completion.
    void Kill(bool complete = false);
    // Started and not yet ended (finished, killed, or target gone).
    bool IsActive() const;
    // Its completion has been due (last pass ended or Kill(true)).
    bool IsComplete() const;
    const void* target() const;

    // ---- All tweens ----

    // Kills every tween of that target (an object, or a pointer or Ref to it); returns how
    // many.
    static int Kill(const void* target, bool complete = false);
    template <class T>
        requires(!std::is_convertible_v<const T&, const void*> && !std::is_arithmetic_v<T> &&
                 !std::is_base_of_v<Tween, T>)
    static int Kill(const T& target, bool complete = false) {
        return Kill(static_cast<const void*>(&target), complete);
    }
    static int KillAll(bool complete = false);
    // Top-level tweens and sequences playing.
    static int PlayingCount();
    // Advances every tween by deltaTime seconds (the frame does this in its tween phase).
    static void Update(float deltaTime);
    // Forgets every tween without calling anything (scene teardown, test fixtures).
    static void Reset();
    // Room for this many tweens and sequences up front; never a limit.
    static void SetCapacity(int tweens, int sequences);

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}
    // The core while options may still change it.
    detail::TweenCore* Editable() const;

    std::shared_ptr<detail::TweenCore> m_Core;

private:
    friend class Sequence;
    // A registered tween of one value; shape and changeRule as in detail::ValueTween.
    template <class T>
    static Tween Value(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration,
                       T (*shape)(const T&) = nullptr, T (*changeRule)(const T&, const T&) = nullptr);
    static Tween Register(std::shared_ptr<detail::TweenCore> core);
    static Tween PositionAxis(Transform& target, float end, float duration, bool snapping, float Vector3::*axis,
                              bool world);
    static Tween ScaleAxis(Transform& target, float end, float duration, float Vector3::*axis);
};

// ---- templates ----

template <class T>
Tween Tween::Value(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration,
                   T (*shape)(const T&), T (*changeRule)(const T&, const T&)) {
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    core->shape = shape;
    core->changeRule = changeRule;
    core->duration = duration > 0.0f ? duration : 0.0f;
    return Register(std::move(core));
}

template <class Getter, class Setter, class T>
Tween Tween::To(Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration) {
    static_assert(detail::kTweenable<T>, "Tween::To drives float, Vector3 or Color values");
    return Value<T>(std::function<T()>(std::move(getter)), std::function<void(const T&)>(std::move(setter)), end,
                    duration);
}

namespace detail {
template <class T>
Color GetColorOf(T& t) {
    if constexpr (requires { t.color = Color{}; }) return t.color;
    else if constexpr (requires { t.GetColor(); }) return t.GetColor();
    else return t.color();
}
template <class T>
void SetColorOf(T& t, const Color& c) {
    if constexpr (requires { t.color = c; }) t.color = c;
    else t.SetColor(c);
}
template <class T>
void LinkTo(Tween& tween, T& target) {
    tween.SetTarget(&target);
    if constexpr (std::is_base_of_v<Object, T>) tween.SetLink(static_cast<const Object&>(target));
}
}  // namespace detail

template <ColorTarget T>
Tween Tween::DOColor(T& target, const Color& end, float duration) {
    T* p = &target;
    Tween t = DOColor([p] { return detail::GetColorOf(*p); }, [p](const Color& c) { detail::SetColorOf(*p, c); }, end,
                      duration);
    detail::LinkTo(t, target);
    return t;
}

template <ColorTarget T>
Tween Tween::DOFade(T& target, float end, float duration) {
    T* p = &target;
    Tween t = DOFade([p] { return detail::GetColorOf(*p); }, [p](const Color& c) { detail::SetColorOf(*p, c); }, end,
                     duration);
    detail::LinkTo(t, target);
    return t;
}

}  // namespace engine
