// A key-frame curve: values at times, joined by cubic Hermite segments. Used as a custom
// ease for tweens (time and value both running 0 to 1) and wherever the game keeps a curve
// as data (opacity or travel over an animation, look-up tables along a path).
// Outside the first and last key the curve holds the end values. Keys added without
// tangents get smooth ones: the slope between their neighbours, or the slope towards the
// single neighbour at either end, so a curve of two keys is a straight line.
#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys with their own tangents, in any order (an infinite tangent makes a step).
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Adds a key with smooth tangents (and re-smooths the neighbours' automatic
    // tangents). A key at the time of an existing key replaces it. Returns its index.
    int AddKey(float time, float value);
    void AddKey(const Keyframe& key);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }
    bool empty() const { return m_Keys.empty(); }

private:
    void Insert(const Keyframe& key, bool automatic);
    void SmoothTangent(std::size_t i);

    std::vector<Keyframe> m_Keys;
    std::vector<bool> m_Auto;  // per key: tangents computed by AddKey(time, value)
};

}  // namespace engine
