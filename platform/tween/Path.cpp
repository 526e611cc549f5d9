/*
 * Evaluates a spline by finding the stretch that holds the parameter and blending the four control
 * points around it. Control supplies the neighbours that lie beyond either end, so Point needs no
 * special case for the first and last stretch. Length walks the same curve through Point.
 */
#include "platform/tween/Path.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kSamplesPerStretch = 32;

// The control point before index 0 (i = -1) and after the last (i = n), else the point.
Vector3 Control(std::span<const Vector3> p, long i) {
    const long n = static_cast<long>(p.size());
    const bool closed = n >= 3 && p.front() == p.back();
    // A closed path skips the repeated point and takes the one before it. An open path mirrors:
    // points at 0 and 1 give -1.
    if (i < 0) return closed ? p[static_cast<std::size_t>(n - 2)] : p[0] + (p[0] - p[1]);
    if (i >= n) return closed ? p[1] : p[static_cast<std::size_t>(n - 1)] + (p[static_cast<std::size_t>(n - 1)] - p[static_cast<std::size_t>(n - 2)]);
    return p[static_cast<std::size_t>(i)];
}

}  // namespace

Vector3 Path::Point(std::span<const Vector3> points, float t) {
    if (points.empty()) return Vector3::zero();
    // The negated test also sends a NaN parameter to the first point.
    if (points.size() == 1 || !(t > 0.0f)) return points.front();
    if (t >= 1.0f) return points.back();
    const long stretches = static_cast<long>(points.size()) - 1;
    const float scaled = t * static_cast<float>(stretches);
    long i = static_cast<long>(std::floor(scaled));
    // Rounding can lift a t just below 1 to the full stretch count; this keeps i on the last
    // stretch.
    if (i > stretches - 1) i = stretches - 1;
    const float u = scaled - static_cast<float>(i);
    const Vector3 a = Control(points, i - 1);
    const Vector3 b = Control(points, i);
    const Vector3 c = Control(points, i + 1);
    const Vector3 d = Control(points, i + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 this leaves b, at u = 1 it leaves c, so neighbouring stretches meet.
    return ((-a + b * 3.0f - c * 3.0f + d) * u3 + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 + (c - a) * u + b * 2.0f) *
           0.5f;
}

float Path::Length(std::span<const Vector3> points) {
    if (points.size() < 2) return 0.0f;
    const int samples = static_cast<int>(points.size() - 1) * kSamplesPerStretch;
    double length = 0.0;
    Vector3 prev = points.front();
    for (int s = 1; s <= samples; ++s) {
        const Vector3 p = Point(points, static_cast<float>(s) / static_cast<float>(samples));
        length += static_cast<double>(Vector3::Distance(prev, p));
        prev = p;
    }
    return static_cast<float>(length);
}

}  // namespace engine
