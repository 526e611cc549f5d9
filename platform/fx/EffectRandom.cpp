/*
 * Sets, resets and draws from the one shared generator state.
 */
#include "platform/fx/EffectRandom.h"

#include "platform/core/StaticResets.h"

namespace engine {

struct EffectRandomReset {
    static void Run() { EffectRandom::s_State = EffectRandom::kDefaultSeed; }
};

namespace {

const int kEffectRandomReset = StaticResets::Register("EffectRandom", [] { EffectRandomReset::Run(); });

}  // namespace

// Zero is replaced, as xorshift would never leave it.
void EffectRandom::InitState(std::uint64_t seed) { s_State = seed != 0 ? seed : kDefaultSeed; }

int EffectRandom::Range(int min, int max) {
    if (max <= min) return min;
    // 64 bits hold the widest span, 4294967295, which an int cannot.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU64() % span));
}

}  // namespace engine
