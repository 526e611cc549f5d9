// TrailRenderer: the streak a moving object leaves behind (the line shots flying to the
// board's edges). While emitting, it keeps the object's world positions of the last `time`
// seconds, a new point whenever the object has moved minVertexDistance since the last one,
// and draws a strip from the oldest point to the object: startWidth and startColor at the
// object, endWidth and endColor at the oldest end. The material (Material.h) gives the
// texture, tint, blend and render queue; without one the strip is plain colour.
//
//   auto* trail = shot->AddComponent<engine::TrailRenderer>();
//   trail->time = 0.25f;
//   trail->sharedMaterial.SetShared(MaterialLibrary::Get("fx_line_01"));
//   ...
//   trail->Clear();   // the shot has ended: the next flight starts a fresh streak
//
// Points are taken in LateUpdate, after the frame's tweens and animators have moved the
// object; they age on the scaled clock. A hidden trail keeps its points (shown again, it
// shows them until they age out), so a reused object clears its trail first.
#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float minVertexDistance = 0.05f;
    bool emitting = true;
    MaterialSlot sharedMaterial;

    // Forgets every point.
    void Clear();
    // Points kept now (the object's own position, drawn as the head, not counted).
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    Vector3 GetPosition(int index) const;

    int renderQueue() const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void Emit(DrawList& list, const RenderView& view) const override;

private:
    struct Point {
        Vector3 position;
        float born = 0.0f;  // Time::time() when taken
    };
    void DropAged();
    std::vector<Point> m_Points;
};

}  // namespace engine
