// The one seeded random source for every game draw. Integers are drawn from min up to
// max - 1 (max <= min gives min), fractions from min to max inclusive. The generator and
// the range reductions are our own, so a seed gives the same draws on every compiler.
#pragma once
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A fraction in [0, 1].
    static float value();
    static std::uint64_t NextU64();
};

}  // namespace engine
