// The values a particle system draws per particle: a number that is a constant, a random
// value between two constants, or a curve over the particle's life (MinMaxCurve); a colour
// gradient over the life (Gradient); a colour that is one colour or a random one between
// two (MinMaxGradient).
//
//   ps->main.startLifetime = engine::MinMaxCurve(0.4f, 0.7f);      // random per particle
//   ps->textureSheetAnimation.frameOverTime = engine::MinMaxCurve(6.0f / 18.0f);
//   ps->sizeOverLifetime.size = engine::MinMaxCurve::Curve(AnimationCurve::Linear(0, 1, 1, 0));
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, TwoConstants = 1, Curve = 2 };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;  // the value of a Constant
    AnimationCurve curve;      // over the normalised life 0..1
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    static MinMaxCurve Curve(AnimationCurve c, float multiplier = 1.0f);

    float constant() const { return constantMax; }
    // The value at normalised life t for a particle whose own random fraction is random
    // (0 to 1): TwoConstants lies between the constants by that fraction.
    float Evaluate(float t, float random) const;
    // The largest value it can take (return delays, bounds).
    float Max() const;
};

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Colour keys and alpha keys over 0..1, each blended linearly and held beyond the ends;
// without keys the colour is white and opaque.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    Color Evaluate(float t) const;
};

enum class ParticleSystemGradientMode { Color = 0, TwoColors = 1 };

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();  // the colour of mode Color

    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(const Color& a, const Color& b) : mode(ParticleSystemGradientMode::TwoColors), colorMin(a), colorMax(b) {}

    Color color() const { return colorMax; }
    Color Evaluate(float random) const;
};

}  // namespace engine
