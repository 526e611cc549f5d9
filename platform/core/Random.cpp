/*
 * Draws every number from one generator state shared by the whole process, which InitState
 * replaces and each NextU64 call advances.
 */
#include "platform/core/Random.h"

namespace engine {

namespace {
// xoshiro256** seeded through splitmix64.
struct State {
    std::uint64_t s[4];
};
// Filled on first use from a fixed start, so draws made without InitState repeat from run to run.
State& S() {
    static State state = [] {
        State st{};
        std::uint64_t x = 0x9E3779B97F4A7C15ULL;
        for (auto& v : st.s) {
            x += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            v = z ^ (z >> 31);
        }
        return st;
    }();
    return state;
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& v : S().s) {
        x += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        v = z ^ (z >> 31);
    }
}

std::uint64_t Random::NextU64() {
    auto& s = S().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first: from -2000000000 to 2000000000 the span is 4000000000, too large
    // for an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    // The limit is a multiple of span. For span 6 the remainder is 3, so the four highest 64-bit
    // values are drawn again.
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24] so both ends can be drawn.
    const std::uint64_t r = NextU64() >> 40;  // 0 .. 2^24 - 1
    // Drawn even when unused, so each call advances the generator by exactly two steps. Only the
    // top value of r with bit 1 gives 1.0.
    const std::uint64_t bit = NextU64() & 1u;
    const double v = static_cast<double>(r + (r == 0xFFFFFFu ? bit : 0u)) / 16777216.0;
    return static_cast<float>(v > 1.0 ? 1.0 : v);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
