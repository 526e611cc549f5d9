/*
 * Stores key frames sorted by time, with no two at the same time, and interpolates between the
 * pair around a given time. Both ways of adding a key go through Insert, which keeps that order
 * and keeps m_Auto parallel to m_Keys. Evaluate relies on the order for its binary search and for
 * a non-zero segment length.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) Insert(k, false);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; the slope is then 0 and the second key replaces the first.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

int AnimationCurve::AddKey(float time, float value) {
    Insert(Keyframe{time, value, 0.0f, 0.0f}, true);
    const auto it = std::find_if(m_Keys.begin(), m_Keys.end(), [&](const Keyframe& k) { return k.time == time; });
    const auto i = static_cast<std::size_t>(it - m_Keys.begin());
    // The new key and its automatic neighbours follow the new shape.
    for (std::size_t j = (i > 0 ? i - 1 : 0); j <= i + 1 && j < m_Keys.size(); ++j) {
        // Only automatic keys are recomputed; tangents given by the caller stay. With (0,0) and
        // (1,1) present, adding (2,0) changes the middle slope from 1 to 0.
        if (m_Auto[j]) SmoothTangent(j);
    }
    return static_cast<int>(i);
}

void AnimationCurve::AddKey(const Keyframe& key) { Insert(key, false); }

void AnimationCurve::Insert(const Keyframe& key, bool automatic) {
    // A NaN time would break the ordering lower_bound needs. Tangents are not tested, because an
    // infinite one is a valid step.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return;
    auto it = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    const auto i = it - m_Keys.begin();
    if (it != m_Keys.end() && it->time == key.time) {
        *it = key;
        m_Auto[static_cast<std::size_t>(i)] = automatic;
        return;
    }
    m_Keys.insert(it, key);
    m_Auto.insert(m_Auto.begin() + i, automatic);
}

void AnimationCurve::SmoothTangent(std::size_t i) {
    const std::size_t n = m_Keys.size();
    float slope = 0.0f;
    if (n >= 2) {
        // At either end a or b falls back to i itself, which gives a one-sided slope.
        const std::size_t a = i > 0 ? i - 1 : i;
        const std::size_t b = i + 1 < n ? i + 1 : i;
        const float dt = m_Keys[b].time - m_Keys[a].time;
        if (dt > 0.0f) slope = (m_Keys[b].value - m_Keys[a].value) / dt;
    }
    m_Keys[i].inTangent = slope;
    m_Keys[i].outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (std::isnan(time) || time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // Finds the first key strictly later than time. The early returns above rule out both ends, so
    // it and it - 1 are valid keys.
    const auto it = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis with tangents scaled to the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // An infinite tangent holds the earlier key's value up to the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    // Keys (0,0) and (2,4) with slope 2, at time 1: s is 0.5, and 0.5 + 2 - 0.5 gives 2.
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

}  // namespace engine
