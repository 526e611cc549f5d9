// Easing curves by name. A tween maps its linear progress (0 at the start, 1 at the end)
// through one of these before it interpolates. Every curve gives 0 at 0 and 1 at 1; Back and
// Elastic overshoot in between. Tweens that name no curve use kDefaultEase.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve used wherever a caller names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Number of named curves (Linear .. InOutBounce).
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased value of t (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);

// "OutQuad" for Ease::OutQuad; ParseEase is the inverse (exact, case-sensitive).
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
