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
    // xorshift64*; inline, as particles draw several numbers each.
    static std::uint64_t NextU64() {
        std::uint64_t s = s_State;
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        s_State = s;
        return s * 0x2545F4914F6CDD1Dull;
    }
    // A fraction in [0, 1).
    static float value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24); }
    // A fraction between a and b (b excluded unless a == b).
    static float Range(float a, float b) { return a + (b - a) * value(); }
    // A whole number from min up to max - 1 (max <= min gives min).
    static int Range(int min, int max);

private:
    static constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;
    static inline std::uint64_t s_State = kDefaultSeed;
    friend struct EffectRandomReset;
};

}  // namespace engine
