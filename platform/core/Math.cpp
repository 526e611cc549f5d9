#include "platform/core/Math.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

namespace {
// Three angles of +0 (most transforms: the game is flat).
bool IsUnturned(const Vector3& e) {
    return e.x == 0.0f && e.y == 0.0f && e.z == 0.0f && !std::signbit(e.x) && !std::signbit(e.y) &&
           !std::signbit(e.z);
}
}  // namespace

Matrix4x4 Matrix4x4::Rotate(const Vector3& e) {
    // R = Ry * Rx * Rz: z is applied first, then x, then y. An angle of +0 (most of them: the
    // game is flat) has cosine 1 and sine +0 exactly, without calling them.
    auto cosSin = [](float degrees, float& c, float& s) {
        if (degrees == 0.0f && !std::signbit(degrees)) {
            c = 1.0f;
            s = 0.0f;
            return;
        }
        c = std::cos(degrees * Mathf::Deg2Rad);
        s = std::sin(degrees * Mathf::Deg2Rad);
    };
    if (IsUnturned(e)) {
        // What the products below give for three +0 angles, signed zeros included.
        Matrix4x4 r;
        r.m[1][2] = -0.0f;
        return r;
    }
    float cx, sx, cy, sy, cz, sz;
    cosSin(e.x, cx, sx);
    cosSin(e.y, cy, sy);
    cosSin(e.z, cz, sz);
    Matrix4x4 r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Vector3& e, const Vector3& s) {
    Matrix4x4 r;
    if (IsUnturned(e)) {
        // The unturned rotation scaled: the diagonal is the scale, the zeros keep the signs
        // the full product gives them.
        r.m[0][0] = s.x;
        r.m[0][1] = 0.0f * s.y;
        r.m[0][2] = 0.0f * s.z;
        r.m[1][0] = 0.0f * s.x;
        r.m[1][1] = s.y;
        r.m[1][2] = -0.0f * s.z;
        r.m[2][0] = 0.0f * s.x;
        r.m[2][1] = 0.0f * s.y;
        r.m[2][2] = s.z;
        r.m[0][3] = t.x;
        r.m[1][3] = t.y;
        r.m[2][3] = t.z;
        return r;
    }
    r = Rotate(e);
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = A * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = C * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    const Vector3 t{m[0][3], m[1][3], m[2][3]};
    const Vector3 it = r.MultiplyVector(t);
    r.m[0][3] = -it.x;
    r.m[1][3] = -it.y;
    r.m[2][3] = -it.z;
    return r;
}

Vector3 Matrix4x4::RotationEuler() const {
    // Inverse of Rotate: m12 = -sin x, (m10, m11) = cos x (sin z, cos z),
    // (m02, m22) = cos x (sin y, cos y).
    const float sx = Mathf::Clamp(-m[1][2], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::fabs(sx) < 0.99999f) {
        z = std::atan2(m[1][0], m[1][1]);
        y = std::atan2(m[0][2], m[2][2]);
    } else {
        // Gimbal lock: put the whole turn about the vertical axis into y.
        z = 0.0f;
        y = std::atan2(-m[2][0], m[0][0]);
    }
    auto wrap = [](float radians) {
        float d = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
        return d >= 360.0f ? 0.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace engine
