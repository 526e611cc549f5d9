// The value types a tween can drive and how it moves between them: the change from a start
// to an end, the value part of the way along that change, and the distance a speed-based
// tween divides by its speed.
#pragma once
#include <cmath>
#include <type_traits>

#include "platform/core/Math.h"

namespace engine::detail {

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

inline float TweenChange(float start, float end) { return end - start; }
inline float TweenLerp(float start, float change, double eased) { return start + change * static_cast<float>(eased); }
inline float TweenDistance(float change) { return std::fabs(change); }

inline Vector3 TweenChange(const Vector3& start, const Vector3& end) { return end - start; }
inline Vector3 TweenLerp(const Vector3& start, const Vector3& change, double eased) {
    return start + change * static_cast<float>(eased);
}
inline float TweenDistance(const Vector3& change) { return change.magnitude(); }

inline Color TweenChange(const Color& start, const Color& end) { return end - start; }
inline Color TweenLerp(const Color& start, const Color& change, double eased) {
    return start + change * static_cast<float>(eased);
}
inline float TweenDistance(const Color& change) {
    return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b + change.a * change.a);
}

}  // namespace engine::detail
