/*
 * Lets objects move along a smooth curve at an even pace. The curve's own parameter need not
 * advance evenly with distance, so Build samples the curve and records which parameter belongs to
 * a fraction of its length, and the direction of travel there. Awake runs Init first, since it
 * makes the truck points and the length that Rebuild_Truck reads; changed control points need all
 * three steps again. FollowMotionPath advances such a fraction in fixed steps and asks the path
 * for position and direction.
 */
#include "meta/map/MotionPath.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Path.h"

using engine::Vector3;

namespace {

Vector3 Normalized(const Vector3& v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Two equal points have no direction; the zero vector avoids a division by zero.
    return m > 0.0f ? Vector3(v.x / m, v.y / m, v.z / m) : Vector3();
}

float Distance(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void MotionPath::Awake() {
    Init();
    Rebuild();
    Rebuild_Truck();
}

void MotionPath::Init() {
    if (controlPoints.size() < 2) controlPoints = {Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 5.0f)};
    truckPoints.clear();
    for (const Vector3& p : controlPoints) {
        // A point at x 300 goes to 160, one at 100 to 240; both rise by 30.
        truckPoints.push_back(p + Vector3(p.x > TruckSplitX ? -TruckShift : TruckShift, TruckRise, 0.0f));
    }
    truckpointlength = engine::Path::Length(truckPoints);
}

float MotionPath::length() const { return engine::Path::Length(controlPoints); }

Vector3 MotionPath::centerPoint() const {
    Vector3 sum;
    for (const Vector3& p : controlPoints) sum += p;
    return controlPoints.empty() ? sum : sum / static_cast<float>(controlPoints.size());
}

void MotionPath::Build(const std::vector<Vector3>& points, float total, int samples, engine::AnimationCurve& uv,
                       engine::AnimationCurve& x, engine::AnimationCurve& y, engine::AnimationCurve& z, bool* looped) {
    uv = engine::AnimationCurve();
    x = y = z = engine::AnimationCurve();
    uv.AddKey(0.0f, 0.0f);
    uv.AddKey(1.0f, 1.0f);
    if (points.size() < 2) return;
    // Three points and 10 samples give two segments and a step of 0.05, so the loop samples t from
    // 0.05 to 0.95; the ends of uv are the fixed keys above.
    const float step = 1.0f / static_cast<float>(points.size() - 1) / static_cast<float>(samples);
    Vector3 prev = points.front();
    float d = 0.0f;
    for (int i = 1;; ++i) {
        const float t = step * static_cast<float>(i);
        if (t >= 1.0f) break;
        const Vector3 p = engine::Path::Point(points, t);
        d += Distance(prev, p);
        // The distance is summed over straight chords: 100 covered of 400 at t 0.3 adds a key that
        // maps 0.25 to 0.3.
        if (total > 0.0f) uv.AddKey(d / total, t);
        const Vector3 dir = Normalized(p - prev);
        x.AddKey(t, dir.x);
        y.AddKey(t, dir.y);
        z.AddKey(t, dir.z);
        prev = p;
    }
    const bool closed = points.front() == points.back();
    if (closed) {
        // A closed path takes the direction of its last stretch at both ends, so the two sides of
        // the seam agree.
        const Vector3 dir = Normalized(engine::Path::Point(points, 1.0f) - prev);
        for (float t : {0.0f, 1.0f}) {
            x.AddKey(t, dir.x);
            y.AddKey(t, dir.y);
            z.AddKey(t, dir.z);
        }
    }
    if (looped != nullptr) *looped = closed;
}

void MotionPath::Rebuild() {
    samples = std::max(samples, 2);
    Build(controlPoints, length(), samples, uvLUT, xLUT, yLUT, zLUT, &looping);
}

void MotionPath::Rebuild_Truck() {
    samples = std::max(samples, 2);
    Build(truckPoints, truckpointlength, samples, uvLUT_Truck, xLUT_Truck, yLUT_Truck, zLUT_Truck, nullptr);
}

Vector3 MotionPath::PointOnPath(float t) const { return transform()->TransformPoint(engine::Path::Point(controlPoints, t)); }

Vector3 MotionPath::PointOnNormalizedPath(float u) const { return PointOnPath(uvLUT.Evaluate(u)); }

Vector3 MotionPath::PointOnNormalizedPathTruck(float u) const {
    return transform()->TransformPoint(engine::Path::Point(truckPoints, uvLUT_Truck.Evaluate(u)));
}

Vector3 MotionPath::NormalOnPath(float t) const {
    return transform()->TransformDirection(Vector3(xLUT.Evaluate(t), yLUT.Evaluate(t), zLUT.Evaluate(t)));
}

Vector3 MotionPath::NormalOnNormalizedPath(float u) const { return NormalOnPath(uvLUT.Evaluate(u)); }

float MotionPath::GetNormalizedUV(int index) const {
    if (index <= 0) return 0.0f;
    // Index 2 measures the path through the first three points; an index past the end takes all of
    // them, which gives 1.
    const std::size_t n = std::min(controlPoints.size(), static_cast<std::size_t>(index) + 1);
    const float total = length();
    return total > 0.0f ? engine::Path::Length(std::span<const Vector3>(controlPoints.data(), n)) / total : 0.0f;
}

float MotionPath::GetNormalizedUVTruck(int index) const {
    if (index <= 0) return 0.0f;
    const std::size_t n = std::min(truckPoints.size(), static_cast<std::size_t>(index) + 1);
    return truckpointlength > 0.0f ? engine::Path::Length(std::span<const Vector3>(truckPoints.data(), n)) / truckpointlength
                                   : 0.0f;
}

void FollowMotionPath::Start() {
    uv = startPosition;
    if (!motionPath) SetEnabled(false);
}

void FollowMotionPath::Update() {
    m_Accumulated += engine::Time::deltaTime();
    // A frame of 0.05 seconds runs two steps and keeps 0.01 for the next; enabled() ends the loop
    // as soon as a step finishes the path.
    while (m_Accumulated >= PhysicsStep && enabled()) {
        m_Accumulated -= PhysicsStep;
        FixedUpdate();
    }
}

void FollowMotionPath::FixedUpdate() {
    if (!motionPath) return;
    const float total = motionPath->length();
    // At speed 100 on a length of 500, each step adds 0.004.
    if (total > 0.0f) uv += speed / total * PhysicsStep;
    bool finished = false;
    if (loop) {
        // Wraps both ways: 1.2 becomes 0.2 and -0.1 becomes 0.9.
        uv = std::fmod(uv < 0.0f ? uv + 1.0f : uv, 1.0f);
    } else if (uv > 1.0f) {
        finished = true;
    }
    transform()->SetPosition(motionPath->PointOnNormalizedPath(uv));
    const Vector3 normal = motionPath->NormalOnNormalizedPath(uv);
    m_Forward = speed > 0.0f ? normal : normal * -1.0f;
    if (finished) SetEnabled(false);
}
