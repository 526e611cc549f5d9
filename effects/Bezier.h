// Points on Bezier curves: the quadratic form for the flights of goal icons and result
// stars, the cubic form in two shapes, a static one from four control points and an
// instance holding a start, an end and the two handles as offsets, whose coefficients are
// computed once and kept until a point changes.
//
//   engine::Vector3 p = Bezier::Bezier2(start, control, end, t);
#pragma once
#include "platform/core/Math.h"

class Bezier {
public:
    // Start point, start handle (an offset from p0), end handle (an offset from p3), end.
    engine::Vector3 p0, p1, p2, p3;
    float ti = 0.0f;

    Bezier() = default;
    Bezier(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3)
        : p0(v0), p1(v1), p2(v2), p3(v3) {}

    // (1 - t)² Start + 2t(1 - t) Control + t² End.
    static engine::Vector3 Bezier2(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end, float t);
    static engine::Vector2 Bezier2(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end, float t);
    // The cubic through s and e with control points st and et.
    static engine::Vector3 Bezier3(engine::Vector3 s, engine::Vector3 st, engine::Vector3 et, engine::Vector3 e, float t);
    static engine::Vector2 Bezier3(engine::Vector2 s, engine::Vector2 st, engine::Vector2 et, engine::Vector2 e, float t);

    // The instance's curve at t.
    engine::Vector3 GetPointAtTime(float t);
    // Recomputes the coefficients when a point has changed since they were computed.
    void CheckConstant();
    void SetConstant();

private:
    engine::Vector3 b0, b1, b2, b3;  // the points of the kept coefficients
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};
