/*
 * Turns each kind of tween into a getter, a setter and an end value held by a shared core. The
 * factories go through Value, which fills the core and hands it to Register; transform tweens then
 * get their target and link from OnTransform. A Tween is only a handle to that core, so copies
 * change the same tween. Option setters ask Editable first and do nothing on an empty or dead
 * handle, while the static calls at the end forward to TweenManager.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Transform.h"

namespace engine {
namespace {

// Takes a reference because it is passed as the shape pointer of Value<float>, whose signature is
// T (*)(const T&).
float Snap(const float& v) { return Mathf::Round(v); }
Vector3 SnapVector(const Vector3& v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
// Every angle takes the shortest way round.
Vector3 ShortestTurn(const Vector3& start, const Vector3& end) {
    // From 350 to 10 degrees the change is 20, not -340. The result is a difference to add to the
    // start, not an end angle.
    return {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y), Mathf::DeltaAngle(start.z, end.z)};
}

// A transform tween is found by its transform and ends when the transform is destroyed.
Tween OnTransform(Transform& target, Tween tween) { return std::move(tween.SetTarget(&target).SetLink(target)); }

// Calling an empty std::function throws, so a missing getter is replaced by one that returns
// white.
std::function<Color()> ColorGetter(std::function<Color()> getter) {
    return getter ? std::move(getter) : std::function<Color()>([] { return Color::white(); });
}

}  // namespace

Tween Tween::Register(std::shared_ptr<detail::TweenCore> core) {
    // The manager is given the core before the move below empties the local pointer.
    detail::TweenManager::Add(core);
    return Tween(std::move(core));
}

// ---- transforms ----

Tween Tween::PositionAxis(Transform& target, float end, float duration, bool snapping, float Vector3::*axis,
                          bool world) {
    // The lambdas outlive this call, so they copy a pointer. The link added by OnTransform ends
    // the tween when the transform is destroyed.
    Transform* t = &target;
    std::function<float()> get;
    std::function<void(const float&)> set;
    if (world) {
        get = [t, axis] { return t->position().*axis; };
        set = [t, axis](const float& v) {
            // The whole position is read again on each step and one axis replaced, so tweens on x
            // and y of the same transform can run side by side.
            Vector3 p = t->position();
            p.*axis = v;
            t->SetPosition(p);
        };
    } else {
        get = [t, axis] { return t->localPosition.*axis; };
        set = [t, axis](const float& v) { t->localPosition.*axis = v; };
    }
    // A null shape means that values are set unrounded.
    return OnTransform(target, Value<float>(std::move(get), std::move(set), end, duration, snapping ? &Snap : nullptr));
}

// Writes a single component of localScale, so the other two axes stay free for other tweens.
Tween Tween::ScaleAxis(Transform& target, float end, float duration, float Vector3::*axis) {
    Transform* t = &target;
    return OnTransform(target, Value<float>([t, axis] { return t->localScale.*axis; },
                                            [t, axis](const float& v) { t->localScale.*axis = v; }, end, duration));
}

Tween Tween::DOMove(Transform& target, const Vector3& end, float duration, bool snapping) {
    Transform* t = &target;
    // Sets all three components on each step, so a DOMoveX on the same transform at the same time
    // would compete for x.
    return OnTransform(target, Value<Vector3>([t] { return t->position(); },
                                              [t](const Vector3& v) { t->SetPosition(v); }, end, duration,
                                              snapping ? &SnapVector : nullptr));
}

Tween Tween::DOMoveX(Transform& target, float end, float duration, bool snapping) {
    return PositionAxis(target, end, duration, snapping, &Vector3::x, true);
}

Tween Tween::DOMoveY(Transform& target, float end, float duration, bool snapping) {
    return PositionAxis(target, end, duration, snapping, &Vector3::y, true);
}

Tween Tween::DOMoveZ(Transform& target, float end, float duration, bool snapping) {
    return PositionAxis(target, end, duration, snapping, &Vector3::z, true);
}

Tween Tween::DOLocalMove(Transform& target, const Vector3& end, float duration, bool snapping) {
    Transform* t = &target;
    return OnTransform(target, Value<Vector3>([t] { return t->localPosition; },
                                              [t](const Vector3& v) { t->localPosition = v; }, end, duration,
                                              snapping ? &SnapVector : nullptr));
}

Tween Tween::DOLocalMoveX(Transform& target, float end, float duration, bool snapping) {
    // The final false selects localPosition instead of the world position.
    return PositionAxis(target, end, duration, snapping, &Vector3::x, false);
}

Tween Tween::DOLocalMoveY(Transform& target, float end, float duration, bool snapping) {
    return PositionAxis(target, end, duration, snapping, &Vector3::y, false);
}

Tween Tween::DOLocalMoveZ(Transform& target, float end, float duration, bool snapping) {
    return PositionAxis(target, end, duration, snapping, &Vector3::z, false);
}

Tween Tween::DOScale(Transform& target, float end, float duration) {
    // Passing a Vector3 picks the other overload, so a uniform scale of 1.3 runs as (1.3, 1.3,
    // 1.3).
    return DOScale(target, Vector3(end, end, end), duration);
}

Tween Tween::DOScale(Transform& target, const Vector3& end, float duration) {
    Transform* t = &target;
    return OnTransform(target, Value<Vector3>([t] { return t->localScale; },
                                              [t](const Vector3& v) { t->localScale = v; }, end, duration));
}

Tween Tween::DOScaleX(Transform& target, float end, float duration) {
    return ScaleAxis(target, end, duration, &Vector3::x);
}

Tween Tween::DOScaleY(Transform& target, float end, float duration) {
    return ScaleAxis(target, end, duration, &Vector3::y);
}

Tween Tween::DOScaleZ(Transform& target, float end, float duration) {
    return ScaleAxis(target, end, duration, &Vector3::z);
}

Tween Tween::DORotate(Transform& target, const Vector3& end, float duration, RotateMode mode) {
    Transform* t = &target;
    // Fast passes ShortestTurn as the change rule. FastBeyond360 passes none, so from 0 to 540 the
    // turn is the full 540 degrees, where Fast would turn 180.
    return OnTransform(target, Value<Vector3>([t] { return t->eulerAngles(); },
                                              [t](const Vector3& v) { t->SetEulerAngles(v); }, end, duration,
                                              nullptr, mode == RotateMode::Fast ? &ShortestTurn : nullptr));
}

Tween Tween::DOLocalRotate(Transform& target, const Vector3& end, float duration, RotateMode mode) {
    Transform* t = &target;
    return OnTransform(target, Value<Vector3>([t] { return t->localEulerAngles; },
                                              [t](const Vector3& v) { t->localEulerAngles = v; }, end, duration,
                                              nullptr, mode == RotateMode::Fast ? &ShortestTurn : nullptr));
}

// ---- colour ----

Tween Tween::DOColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
                     float duration) {
    // A missing setter becomes a no-op, so the tween can still be advanced without throwing.
    if (!setter) setter = [](const Color&) {};
    return Value<Color>(ColorGetter(std::move(getter)), std::move(setter), end, duration);
}

Tween Tween::DOFade(std::function<Color()> getter, std::function<void(const Color&)> setter, float end,
                    float duration) {
    // Both lambdas below need the getter, so they share one instance instead of each holding a
    // copy with its own state.
    auto get = std::make_shared<std::function<Color()>>(ColorGetter(std::move(getter)));
    auto set = std::move(setter);
    if (!set) set = [](const Color&) {};
    return Value<float>([get] { return (*get)().a; },
                        [get, set](const float& a) {
                            // Reads the current colour on each step and replaces only alpha, so
                            // changes made elsewhere to red, green and blue survive the fade.
                            Color c = (*get)();
                            c.a = a;
                            set(c);
                        },
                        end, duration);
}

// ---- options ----

detail::TweenCore* Tween::Editable() const { return m_Core && !m_Core->dead ? m_Core.get() : nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Editable()) {
        c->ease = ease;
        // Drops a curve set earlier, so that the named ease takes its place.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    // Leaves the named ease stored; a later SetEase(Ease) clears this curve again.
    if (auto* c = Editable()) c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* c = Editable();
    // Ignored once the tween has started or sits in a sequence. Negative and NaN delays become 0.
    if (c && !c->startedUp && !c->nested) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto* c = Editable();
    if (c && !c->nested) {
        // Any negative count is stored as -1, the value for endless play; 0 is kept as given.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    auto* c = Editable();
    // Sequences are left out as well: their duration is the length of a timeline, not a speed.
    if (c && !c->startedUp && !c->nested && !c->IsSequence()) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // A second call replaces the first callback; callbacks do not add up. After completion a new
    // one is ignored rather than called late.
    if (auto* c = Editable(); c && !c->completed) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto* c = Editable()) c->SetTarget(target);
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    if (auto* c = Editable()) {
        // The cast only removes const to fit the link field; nothing is changed through it here.
        c->link = const_cast<Object*>(&object);
        c->linked = true;
    }
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
    // Stored apart from the object link, so a tween can carry both; setting one does not clear the
    // other.
    if (auto* c = Editable()) c->alive = std::move(alive);
    return *this;
}

// ---- this tween ----

void Tween::Kill(bool complete) {
    if (m_Core) m_Core->Kill(complete);
}

bool Tween::IsActive() const { return m_Core && !m_Core->dead; }

// Does not look at dead, so a finished tween can be inactive and still report completion. A tween
// killed without complete before its end reports false for both.
bool Tween::IsComplete() const { return m_Core && m_Core->completed; }

const void* Tween::target() const { return m_Core ? m_Core->target() : nullptr; }

// ---- all tweens ----

int Tween::Kill(const void* target, bool complete) { return detail::TweenManager::KillTarget(target, complete); }

int Tween::KillAll(bool complete) { return detail::TweenManager::KillAll(complete); }

int Tween::PlayingCount() { return detail::TweenManager::ActiveCount(); }

void Tween::Update(float deltaTime) { detail::TweenManager::Update(static_cast<double>(deltaTime)); }

void Tween::Reset() { detail::TweenManager::Reset(); }

void Tween::SetCapacity(int tweens, int sequences) {
    // Each count is clamped on its own, so a negative one cannot reduce the other: 200 and -1
    // reserve 200. Tweens and sequences share one total.
    detail::TweenManager::Reserve((tweens > 0 ? tweens : 0) + (sequences > 0 ? sequences : 0));
}

}  // namespace engine
