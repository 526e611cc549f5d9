/*
 * Evaluates quadratic and cubic Bezier curves. The static functions work from their arguments
 * alone; an instance keeps polynomial coefficients, which GetPointAtTime refreshes through
 * CheckConstant before using them.
 */
#include "effects/Bezier.h"

using engine::Vector2;
using engine::Vector3;

Vector3 Bezier::Bezier2(Vector3 start, Vector3 control, Vector3 end, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * t * u) + end * (t * t);
}

Vector2 Bezier::Bezier2(Vector2 start, Vector2 control, Vector2 end, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * t * u) + end * (t * t);
}

namespace {
// s + 3(st - s) t + (3s - 6st + 3et) t² + (-s + 3st - 3et + e) t³, nested.
template <class V>
V Cubic(V s, V st, V et, V e, float t) {
    const V c = (st - s) * 3.0f;
    const V b = s * 3.0f - st * 6.0f + et * 3.0f;
    const V a = s * -1.0f + st * 3.0f - et * 3.0f + e;
    return ((a * t + b) * t + c) * t + s;
}
}  // namespace

Vector3 Bezier::Bezier3(Vector3 s, Vector3 st, Vector3 et, Vector3 e, float t) { return Cubic(s, st, et, e, t); }

Vector2 Bezier::Bezier3(Vector2 s, Vector2 st, Vector2 et, Vector2 e, float t) { return Cubic(s, st, et, e, t); }

void Bezier::CheckConstant() {
    // Compares the points with those of the kept coefficients, so p0 to p3 may be changed directly
    // between calls.
    if (p0 == b0 && p1 == b1 && p2 == b2 && p3 == b3) return;
    SetConstant();
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

void Bezier::SetConstant() {
    // Turns the handle offsets into control points. On one axis, p0 = 0, p1 = 1, p2 = -1 and p3 =
    // 4 give controls 1 and 3, then C = 3, B = 3, A = -2; at t = 0.5 the point is -0.25 + 0.75 +
    // 1.5 = 2.
    const Vector3 c1 = p0 + p1, c2 = p3 + p2;
    Cx = 3.0f * (c1.x - p0.x);
    Bx = 3.0f * (c2.x - c1.x) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * (c1.y - p0.y);
    By = 3.0f * (c2.y - c1.y) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * (c1.z - p0.z);
    Bz = 3.0f * (c2.z - c1.z) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
}

Vector3 Bezier::GetPointAtTime(float t) {
    CheckConstant();
    const float t2 = t * t, t3 = t2 * t;
    return Vector3(Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
                   Az * t3 + Bz * t2 + Cz * t + p0.z);
}
