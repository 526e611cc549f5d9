/*
 * Turns a particle's age and its random fraction into numbers and colours. Nothing here draws
 * random numbers: the caller passes the fraction in, so equal inputs give equal results. Colour
 * and alpha keys go through one search, Blend, which relies on rising key times. SetKeys sorts for
 * that; code that fills the public lists directly has to keep the order itself.
 */
#include "platform/fx/ParticleCurves.h"

#include <algorithm>

namespace engine {

MinMaxCurve MinMaxCurve::Curve(AnimationCurve c, float multiplier) {
    MinMaxCurve m;
    m.mode = ParticleSystemCurveMode::Curve;
    m.curve = std::move(c);
    m.curveMultiplier = multiplier;
    return m;
}

float MinMaxCurve::Evaluate(float t, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        case ParticleSystemCurveMode::TwoConstants: return constantMin + (constantMax - constantMin) * random;
        // A curve without keys counts as a constant 1, which leaves the multiplier alone as the
        // result.
        case ParticleSystemCurveMode::Curve: return curve.empty() ? curveMultiplier : curve.Evaluate(t) * curveMultiplier;
    }
    return constantMax;
}

float MinMaxCurve::Max() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        case ParticleSystemCurveMode::TwoConstants: return std::max(constantMin, constantMax);
        case ParticleSystemCurveMode::Curve: {
            if (curve.empty()) return curveMultiplier;
            // Works from the key values: keys of 0.2 and 1 with a multiplier of 3 give 3.
            float best = curve.keys().front().value;
            for (const Keyframe& k : curve.keys()) best = std::max(best, k.value);
            return best * curveMultiplier;
        }
    }
    return constantMax;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // Stable, so two keys at the same time keep their given order and make a hard step: the first
    // ends the span before it, the second begins the span after it.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

namespace {
template <class Key, class Get>
auto Blend(const std::vector<Key>& keys, float t, Get get, decltype(get(keys.front())) fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Blend(colorKeys, t, [](const GradientColorKey& k) { return k.color; }, Color::white());
    // The alpha keys replace whatever alpha the colour keys blended to.
    c.a = Blend(alphaKeys, t, [](const GradientAlphaKey& k) { return k.alpha; }, 1.0f);
    return c;
}

Color MinMaxGradient::Evaluate(float random) const {
    if (mode == ParticleSystemGradientMode::Color) return colorMax;
    return Color::Lerp(colorMin, colorMax, random);
}

}  // namespace engine
