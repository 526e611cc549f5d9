// Small vector math for the engine and the game: 2D and 3D vectors, colours, rectangles,
// an affine 4x4 matrix and the scalar helpers (Mathf). Angles are in degrees wherever a
// transform or a game value holds them; the trigonometric helpers take radians.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the rounding step near 1: added to 1 it changes nothing.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = HUGE_VALF;

inline float Abs(float v) { return std::fabs(v); }
inline int Abs(int v) { return v < 0 ? -v : v; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
// Zero counts as positive, so the result is 1 or -1 and never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
// Rounds halves to even, as the engine the game was designed on does.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Goes down for negative values too: -0.5 gives -1, where a bare cast would give 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Whole-number game counters (score, counts) saturate instead of wrapping.
inline int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
// One operand is widened before the addition, so the sum cannot overflow before it is clamped:
// 2147483647 + 1 stays 2147483647.
inline int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }
// The product of two 32-bit values fits in 64 bits, so the clamp sees the exact result.
inline int SaturatingMul(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) * b); }
// t outside 0 to 1 stops at an end: from 10 to 20 with t = 1.5 gives 20, where LerpUnclamped gives
// 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Finds the t at which Lerp would give v. The ends may run downwards: from 10 to 0, v = 2.5 gives
// 0.75. Equal ends give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// True when the two values differ by less than a small relative tolerance.
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: around 1000 it is about 0.001. The Epsilon
    // term keeps it above zero, without which 0 and 0 would fail the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target within the last step prevents overshoot: from 0 to 10 in steps of 3
    // the values are 3, 6, 9, 10. A negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// v wrapped into [0, length).
inline float Repeat(float v, float length) {
    // Floor, unlike a truncating remainder, brings negative values into the range: -30 with length
    // 360 gives -30 + 360 = 330. The clamp holds rounding error between 0 and length.
    return Clamp(v - std::floor(v / length) * length, 0.0f, length);
}
// Rises from 0 to length and falls back, with a period of twice the length: for length 3, v = 3
// gives 3, v = 4 gives 2 and v = 6 gives 0.
inline float PingPong(float v, float length) {
    v = Repeat(v, length * 2.0f);
    return length - std::fabs(v - length);
}
// The shortest difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // Takes the turn as a positive angle first, then goes the other way round if that is shorter:
    // 350 to 10 gives 20, while 10 to 350 gives 340 and so -20. An exact half turn stays +180.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// Goes the short way round, and the result is not wrapped: from 350 to 10 with t = 1 it is 370,
// not 10.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ has no slope at either end, so motion starts and stops gently: t = 0.25
    // becomes 0.15625. Here t is the fraction of the way, not a value between from and to.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
}  // namespace Mathf

// Declared early because Vector2 names it in a conversion whose body has to wait until Vector3 is
// complete.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    constexpr explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Spares the square root when lengths are only compared; the other side must then be squared
    // as well.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        // Vectors of length 1e-5 or less give the zero vector, which avoids dividing by almost
        // nothing. Callers cannot count on a result of length 1.
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the components exactly, with no tolerance; use Mathf::Approximately on each for
    // computed values.
    constexpr bool operator==(const Vector2& o) const = default;

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Multiplies component by component and gives a vector; Dot adds those products into one
    // number.
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // Within reach the target itself is returned, so repeated steps end exactly on it. The
        // test for zero matters when maxDelta is negative, where the division below would
        // otherwise be by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // d / m has length 1, so the step is maxDelta long in any direction: from (0, 0) towards
        // (3, 4) by 1 gives (0.6, 0.8).
        return current + d / m * maxDelta;
    }
};
inline constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D point in the z = 0 plane; implicit so 2D positions pass where 3D ones are taken.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3& o) const = default;

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right() with up() gives forward(), and up() with
    // right() gives back().
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // The same rule as in Vector2::MoveTowards, with z counted in the distance.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
};
inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
// Stands after Vector3 because it reads that type's members.
inline constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// Colour with float channels in [0, 1].
struct Color {
    // The defaults make opaque black; clear() differs from it only in its alpha of 0.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // From 0-255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor keeps the fraction: 128 gives about 0.502. Inputs outside 0 to 255 are
        // not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Works as a tint: white leaves the other colour as it is, and the alphas multiply too.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the colour: white times 0.5 is a half-transparent gray. Neither
    // this nor the sums below clamp, so channels can leave the range 0 to 1.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color& o) const = default;

    static Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    // Edges included on the minimum side, excluded on the maximum side.
    constexpr bool Contains(const Vector2& p) const {
        // Rectangles that share an edge never both claim a point on it: of the spans 0 to 10 and
        // 10 to 20, only the second holds x = 10. A width or height of zero contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that merely touch, such as spans 0 to 10 and
        // 10 to 20, do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        // The corners are not sorted: xmin above xmax gives a negative width, and Contains is then
        // false for every point.
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    constexpr bool operator==(const Rect& o) const = default;
};

// Affine transform matrix, column vectors: m[row][col]; the last row is (0, 0, 0, 1).
struct Matrix4x4 {
    // Starts as the identity; Translate, Scale and Rotate rely on this and write only the entries
    // that differ.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Scale(const Vector3& s);
    // Rotation by Euler angles in degrees: z first, then x, then y.
    static Matrix4x4 Rotate(const Vector3& eulerDegrees);
    // Scales first, then rotates, then moves, like Translate * Rotate * Scale. With scale 2, a
    // turn of 90 about z and a move of (5, 0, 0), the point (1, 0, 0) goes through (2, 0, 0) and
    // (0, 2, 0) to (5, 2, 0).
    static Matrix4x4 TRS(const Vector3& t, const Vector3& eulerDegrees, const Vector3& s);

    // With column vectors the right-hand matrix acts first, so a * b applies b and then a.
    // Swapping the operands generally changes the result.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Inline: the hierarchy and the UI call these for every object they place.
    Vector3 MultiplyPoint(const Vector3& p) const {
        // Adds the translation column; the last row is taken as (0, 0, 0, 1), so there is no
        // division by w.
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Leaves out the translation, as directions and offsets need. inverse() uses it to carry the
    // translation back through the inverted 3x3 part.
    Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // Inverse of an affine matrix; a singular matrix gives the identity.
    Matrix4x4 inverse() const;
    // Columns 0 to 2 are where the x, y and z axes end up, and column 3 is the translation. c is
    // not checked and must lie in 0 to 3.
    Vector3 GetColumn3(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
    // Euler angles (degrees, in [0, 360)) of the rotation part of a pure rotation matrix.
    Vector3 RotationEuler() const;
};

}  // namespace engine
