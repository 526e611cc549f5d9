// A path through control points on the world map (local space of its object), with a second
// path shifted sideways for a food-truck marker, and look-up tables that turn a fraction of
// the travelled length into a curve parameter and a parameter into the travel direction.
// Results are in world space. FollowMotionPath moves an object along one.
//
// Decisions of this build: the tables are built on creation and again by Rebuild; the curve
// is the tweening library's smooth path through the points (engine::Path).
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"

class MotionPath : public engine::Component {
public:
    static constexpr float TruckSplitX = 220.0f;
    static constexpr float TruckShift = 140.0f;
    static constexpr float TruckRise = 30.0f;

    int samples = 10;
    std::vector<engine::Vector3> controlPoints;
    std::vector<int> stageindex;
    bool looping = false;
    engine::AnimationCurve uvLUT, xLUT, yLUT, zLUT;
    std::vector<engine::Vector3> truckPoints;
    float truckpointlength = 0.0f;
    engine::AnimationCurve uvLUT_Truck, xLUT_Truck, yLUT_Truck, zLUT_Truck;

    void Init();
    void Rebuild();
    void Rebuild_Truck();
    float length() const;
    engine::Vector3 centerPoint() const;
    float NormalizedUV(float uv) const { return uvLUT.Evaluate(uv); }
    engine::Vector3 PointOnPath(float t) const;
    engine::Vector3 PointOnNormalizedPath(float uv) const;
    engine::Vector3 PointOnNormalizedPathTruck(float uv) const;
    engine::Vector3 NormalOnPath(float t) const;
    engine::Vector3 NormalOnNormalizedPath(float uv) const;
    float GetNormalizedUV(int index) const;
    float GetNormalizedUVTruck(int index) const;

protected:
    void Awake() override;

private:
    static void Build(const std::vector<engine::Vector3>& points, float total, int samples, engine::AnimationCurve& uv,
                      engine::AnimationCurve& x, engine::AnimationCurve& y, engine::AnimationCurve& z, bool* looped);
};

// Moves its object along a MotionPath at `speed` world units a second (the sign is the
// direction), on the engine's fixed physics step, facing along the path.
class FollowMotionPath : public engine::Component {
public:
    static constexpr float PhysicsStep = 0.02f;

    engine::Ref<MotionPath> motionPath;
    float startPosition = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    float uv = 0.0f;
    float frequency = 0.0f;

    void StageSetting() {}
    // One physics step.
    void FixedUpdate();
    // The object's forward axis now.
    engine::Vector3 forward() const { return m_Forward; }

protected:
    void Start() override;
    void Update() override;

private:
    float m_Accumulated = 0.0f;
    engine::Vector3 m_Forward = engine::Vector3(0.0f, 0.0f, 1.0f);
};
