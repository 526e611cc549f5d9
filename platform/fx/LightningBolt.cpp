/*
 * Builds a jagged line between two points and hands it to a LineRenderer. Reshape draws a fresh
 * random outline in shares of the line's length, and Place maps that outline onto the current end
 * points, so the ends can move without a new shape. LateUpdate runs the timers that decide when
 * each is called, and Trigger starts a timed showing.
 */
#include "platform/fx/LightningBolt.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/fx/EffectRandom.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/LineRenderer.h"

namespace engine {

void LightningBolt::Awake() {
    m_Line = GetComponent<LineRenderer>();
    if (ManualMode) Hide();
}

void LightningBolt::OnDisable() {
    // A pooled bolt taken again starts dark, never with the last use's line.
    m_Left = 0.0f;
    Hide();
}

void LightningBolt::Trigger() {
    if (!m_Line) m_Line = GetComponent<LineRenderer>();
    // The small floor keeps m_Left above zero, so a Duration of 0 still counts as showing until
    // LateUpdate uses it up.
    m_Left = std::max(Duration, 0.0001f);
    Reshape();
    Place();
}

void LightningBolt::Reshape() {
    // The clamp caps the line at 257 points and keeps a negative setting out of the shift below.
    const int generations = std::clamp(Generations, 0, 8);
    const int segments = 1 << generations;
    m_Shape.assign(static_cast<std::size_t>(segments + 1), Vector2());
    for (int i = 0; i <= segments; ++i) m_Shape[static_cast<std::size_t>(i)].x = static_cast<float>(i) / segments;
    // Midpoint displacement: each level halves the segments and the offset's reach.
    float reach = ChaosFactor;
    // With Generations 2 and ChaosFactor 0.12, point 2 moves by up to 0.12, then points 1 and 3 by
    // up to 0.06 around the mean of their neighbours. Points 0 and 4 keep y = 0, so the bolt meets
    // both ends.
    for (int step = segments; step > 1; step /= 2) {
        for (int a = 0; a + step <= segments; a += step) {
            const std::size_t lo = static_cast<std::size_t>(a), hi = static_cast<std::size_t>(a + step);
            const std::size_t mid = static_cast<std::size_t>(a + step / 2);
            m_Shape[mid].y = (m_Shape[lo].y + m_Shape[hi].y) * 0.5f + EffectRandom::Range(-reach, reach);
        }
        reach *= 0.5f;
    }
    // The sheet cell of this shape.
    const int columns = std::max(Columns, 1), rows = std::max(Rows, 1), cells = columns * rows;
    switch (AnimationMode) {
        case LightningBoltAnimationMode::None: m_Cell = 0; break;
        case LightningBoltAnimationMode::Random: m_Cell = EffectRandom::Range(0, cells); break;
        case LightningBoltAnimationMode::Loop: m_Cell = (m_Cell + 1) % cells; break;
    }
    m_Column = m_Cell % columns;
    m_Row = m_Cell / columns;
    m_Redraw = RedrawInterval;
    if (m_Line) {
        m_Line->useWorldSpace = true;
        // Rows count from the top but the rect's y from the bottom: with 2 rows, row 0 starts at
        // 0.5.
        m_Line->uvRect = Rect(static_cast<float>(m_Column) / columns, 1.0f - static_cast<float>(m_Row + 1) / rows,
                              1.0f / columns, 1.0f / rows);
    }
}

void LightningBolt::Place() {
    if (!m_Line || m_Shape.empty()) return;
    const Vector3 from = StartObject ? StartObject->transform()->position() + StartPosition : StartPosition;
    const Vector3 to = EndObject ? EndObject->transform()->position() + EndPosition : EndPosition;
    const Vector3 d = to - from;
    const float length = Vector2(d).magnitude();
    // Unit vector at right angles to the line in the xy plane; ends that coincide there give zero
    // instead of a division by zero.
    const Vector3 across = length > 0.0f ? Vector3(-d.y / length, d.x / length, 0.0f) : Vector3();
    m_Line->SetPositionCount(static_cast<int>(m_Shape.size()));
    for (std::size_t i = 0; i < m_Shape.size(); ++i) {
        const Vector2 s = m_Shape[i];
        // From (0, 0) to (10, 0), the shape point (0.5, 0.1) lands at (5, 1).
        m_Line->SetPosition(static_cast<int>(i), from + d * s.x + across * (s.y * length));
    }
}

void LightningBolt::Hide() {
    if (m_Line) m_Line->SetPositionCount(0);
}

void LightningBolt::LateUpdate() {
    const float dt = Time::deltaTime();
    bool reshaped = false;
    if (ManualMode) {
        if (m_Left <= 0.0f) return;
        m_Left -= dt;
        if (m_Left <= 0.0f) {
            m_Left = 0.0f;
            Hide();
            return;
        }
        if (RedrawInterval > 0.0f) {
            m_Redraw -= dt;
            if (m_Redraw <= 0.0f) {
                Reshape();
                reshaped = true;
            }
        }
    } else {
        // m_Left is 0 at first and after OnDisable, so the first update shapes a bolt at once.
        m_Left -= dt;
        if (m_Left <= 0.0f) {
            m_Left = std::max(Duration, 0.0001f);
            Reshape();
            reshaped = true;
        }
    }
    // Following the two objects from frame to frame only moves the drawn line: a run where
    // nothing draws (effects without motion, ParticleSystem.h) lays a line out only when its
    // shape is new.
    if (reshaped || ParticleSystem::Motion()) Place();
}

}  // namespace engine
