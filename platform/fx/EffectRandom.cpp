#include "platform/fx/EffectRandom.h"

#include "platform/core/StaticResets.h"

namespace engine {

namespace {

constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;

std::uint64_t& State() {
    static std::uint64_t state = kDefaultSeed;
    return state;
}

const int kEffectRandomReset = StaticResets::Register("EffectRandom", [] { State() = kDefaultSeed; });

}  // namespace

void EffectRandom::InitState(std::uint64_t seed) { State() = seed != 0 ? seed : kDefaultSeed; }

std::uint64_t EffectRandom::NextU64() {
    // xorshift64*
    std::uint64_t& s = State();
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
}

float EffectRandom::value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24); }

int EffectRandom::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU64() % span));
}

}  // namespace engine
