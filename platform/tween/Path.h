// A smooth path through points (a Catmull-Rom spline): the point at a parameter from 0 to 1
// and the path's length. Each stretch between two neighbouring points takes an equal share
// of the parameter, whatever its length. The ends continue the first and last stretch
// straight; a path whose last point equals its first (of at least three points) is closed
// and runs smoothly through that point.
#pragma once
#include <span>

#include "platform/core/Math.h"

namespace engine {

class Path {
public:
    // The point at t (clamped to [0, 1]): the first point at 0, the last at 1. No points
    // give the origin; one point gives that point.
    static Vector3 Point(std::span<const Vector3> points, float t);
    // Length of the curve, summed over short chords (32 per stretch).
    static float Length(std::span<const Vector3> points);
};

}  // namespace engine
