/*
 * Moves an object by alternating waits with tweens that are started and not awaited, so the waits
 * keep the steps in order. Actor() checks that the object is active and no run is going, then
 * starts Co_Run, which reads IsLoop at the end of a cycle and clears m_IsPlay when it stops. Jump
 * and Dounce also call Actor() on a partner, a Spring or a MyTweenerActor, whose own m_IsPlay
 * check drops a request made while it is busy.
 */
#include "effects/objanim/MotionMembers.h"

#include "effects/objanim/AnimationManager.h"
#include "effects/objanim/MyTweenerActor.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

using engine::Vector3;

namespace {

// Exact, with no tolerance: a start position of (0, 0.01, 0) still counts as captured and is put
// back by OnDisable.
bool IsZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// ---- Spring ---------------------------------------------------------------------------------

void Spring::Actor() {
    if (!gameObject()->activeSelf() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(Co_Run());
}

engine::Co Spring::Co_Run() {
    // With RepeatTime 0.2 the squash tween starts at 0.2 s and the stretch at 0.4 s. m_IsPlay
    // drops at 0.4 s, while the stretch still has 0.2 s to go.
    for (;;) {
        co_await engine::WaitForSeconds(RepeatTime);
        engine::Tween::DOScaleY(*transform(), MinScale, RepeatTime);
        co_await engine::WaitForSeconds(RepeatTime);
        engine::Tween::DOScaleY(*transform(), MaxScale, RepeatTime);
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
        co_await engine::WaitForSeconds(DelayTime);
    }
}

void Spring::OnDisable() {
    WorldObjectAnimation::OnDisable();
    if (!IsZero(m_StartScale)) transform()->localScale = m_StartScale;
}

// ---- Jump -----------------------------------------------------------------------------------

void Jump::Awake() {
    m_Spring = GetComponent<Spring>();
    m_StartPos = transform()->localPosition;
}

float Jump::SpringTime() const { return m_Spring ? m_Spring->RepeatTime : 0.0f; }

void Jump::Actor() {
    if (!gameObject()->activeSelf() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(Co_Run());
}

engine::Co Jump::Co_Run() {
    // With the defaults and a Spring of 0.2 s, the take-off squash is asked for at 0.2 s, the rise
    // starts at 0.6, the fall at 1.2 and the landing squash is asked for at 1.4. In a loop the
    // next take-off request comes at 1.6, when a non-looping Spring is still busy until 1.8, so
    // that request is dropped.
    for (;;) {
        co_await engine::WaitForSeconds(DelayTime);
        if (m_Spring) m_Spring->Actor();
        co_await engine::WaitForSeconds(2.0f * SpringTime());
        engine::Tween::DOLocalMove(*transform(), transform()->localPosition + Vector3(0.0f, static_cast<float>(UpMove), 0.0f),
                                   RepeatTime, Snapping);
        co_await engine::WaitForSeconds(RepeatTime);
        // Measured from the current position, after a wait as long as the rise, so UpMove and
        // DownMove must match for the object to land where it started.
        engine::Tween::DOLocalMove(*transform(),
                                   transform()->localPosition - Vector3(0.0f, static_cast<float>(DownMove), 0.0f),
                                   RepeatTime, Snapping);
        // A negative wait counts as none: the landing squash is asked for at once.
        co_await engine::WaitForSeconds(RepeatTime - 2.0f * SpringTime());
        if (m_Spring) m_Spring->Actor();
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
    }
}

void Jump::OnDisable() {
    WorldObjectAnimation::OnDisable();
    if (!IsZero(m_StartPos)) transform()->localPosition = m_StartPos;
}

// ---- Dounce ---------------------------------------------------------------------------------

float Dounce::DelayTime() const { return RandomStartDelay ? engine::Random::Range(0.0f, m_DelayTime) : m_DelayTime; }

void Dounce::SetUp() {
    if (Effect || EffectName.empty()) return;
    MyTweenerActor* shared = AnimationManager::FindEffectActor(EffectName);
    if (shared == nullptr) return;
    // A looping member takes its own copy, as the shared actor can serve one user at a time and
    // changes parent with each play.
    if (IsLoop) {
        engine::GameObject* copy = engine::GameObject::Instantiate(shared->gameObject(), gameObject(), true);
        Effect = copy->GetComponent<MyTweenerActor>();
    } else {
        Effect = shared;
    }
}

void Dounce::Actor() {
    if (!gameObject()->activeInHierarchy() || m_IsPlay) return;
    StartCoroutine(Co_Run());
}

engine::Co Dounce::Co_Run() {
    if (RandomStartDelay) co_await engine::WaitForSeconds(engine::Random::Range(0.0f, RepeatTime + m_DelayTime));
    m_IsPlay = true;
    for (;;) {
        co_await engine::WaitForSeconds(DelayTime());
        // This wait also covers the rise tween left running by the previous cycle, so the dip
        // starts from a settled position.
        co_await engine::WaitForSeconds(RepeatTime);
        engine::Tween::DOLocalMove(*transform(),
                                   transform()->localPosition - Vector3(0.0f, static_cast<float>(DownMove), 0.0f),
                                   RepeatTime, Snapping);
        co_await engine::WaitForSeconds(RepeatTime);
        engine::Tween::DOLocalMove(*transform(), transform()->localPosition + Vector3(0.0f, static_cast<float>(UpMove), 0.0f),
                                   RepeatTime, Snapping);
        PlayEffect();
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
    }
}

void Dounce::PlayEffect() {
    if (!Effect || Effect->IsPlay()) return;
    // 1.1 s with the defaults, inside the 2.1 s cycle, so a burst that does not loop ends before
    // the next rise.
    Effect->RepeatTime = DelayTime() + RepeatTime;
    Effect->SetDurations(Effect->RepeatTime);
    Effect->Size = EffectSize;
    engine::Transform* t = Effect->transform();
    // The effect must hang under this object before Actor(), which refuses one that is not active
    // in the hierarchy.
    t->SetParent(transform(), false);
    t->localPosition = Vector3();
    t->localEulerAngles = Vector3();
    t->localScale = Vector3(1.0f, 1.0f, 1.0f);
    Effect->Actor();
}

void Dounce::OnDisable() {
    WorldObjectAnimation::OnDisable();
    if (!IsZero(m_StartPos)) transform()->localPosition = m_StartPos;
}

// ---- Reverse --------------------------------------------------------------------------------

void Reverse::Actor() {
    if (!gameObject()->activeSelf() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(Co_Run());
}

engine::Co Reverse::Co_Run() {
    for (;;) {
        co_await engine::WaitForSeconds(RepeatTime);
        const Vector3 e = transform()->localEulerAngles;
        // An exact 180 turns to 0 and any other angle to 180, so a single run from 0 leaves the
        // object flipped.
        engine::Tween::DOLocalRotate(*transform(), Vector3(e.x, e.y == 180.0f ? 0.0f : 180.0f, e.z), RepeatTime);
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
        co_await engine::WaitForSeconds(DelayTime);
    }
}

// ---- Rocking --------------------------------------------------------------------------------

void Rocking::SetUp() {
    if (!Terget) Terget = gameObject();
}

void Rocking::Actor() {
    if (!gameObject()->activeSelf() || m_IsPlay || !Terget) return;
    m_IsPlay = true;
    StartCoroutine(Co_Run());
}

engine::Co Rocking::Co_Run() {
    for (;;) {
        co_await engine::WaitForSeconds(DelayTime);
        co_await engine::WaitForSeconds(RepeatTime);
        const Vector3 own = transform()->localEulerAngles;
        if (Terget) {
            engine::Tween::DOLocalRotate(*Terget->transform(), Vector3(own.x, own.y, static_cast<float>(RotateZ_Min)),
                                         RepeatTime);
        }
        co_await engine::WaitForSeconds(RepeatTime);
        if (Terget) {
            engine::Tween::DOLocalRotate(*Terget->transform(), Vector3(own.x, own.y, static_cast<float>(RotateZ_Max)),
                                         RepeatTime);
        }
        // A single run ends tilted towards RotateZ_Max, with that tween still running when
        // m_IsPlay is cleared.
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
    }
}

void Rocking::OnDisable() {
    WorldObjectAnimation::OnDisable();
    if (!IsZero(m_StartPos)) transform()->localPosition = m_StartPos;
}
