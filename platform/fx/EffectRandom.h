// The effects' own random source (particle emission, bolt shapes): visual draws only, kept
// apart from the game's seeded random source so that what an effect shows never changes
// the board's draws. Seeded to a fixed value at every static reset (engine start and
// shutdown, scene teardown, test fixtures), so headless runs draw the same effects.
#pragma once
#include <cstdint>

namespace engine {

class EffectRandom {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t NextU64();
    // A fraction in [0, 1).
    static float value();
    // A fraction between a and b (b excluded unless a == b).
    static float Range(float a, float b) { return a + (b - a) * value(); }
    // A whole number from min up to max - 1 (max <= min gives min).
    static int Range(int min, int max);
};

}  // namespace engine
