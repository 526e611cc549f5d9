// The per-colour frame tables of the characters (jelly bear, jelly monster, chameleon): six
// template lists, one per colour (1 RED .. 6 ORANGE), gathered into one table indexed by
// colour - 1. A colour whose list the template leaves empty gets the given fallback (its body
// sprite), so an animation never plays an empty list.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace frame_tables {

using Frames = std::vector<std::string>;
using Table = std::vector<Frames>;
constexpr int Colors = 6;

// Fills table from the six lists when it is empty (a table already filled is kept).
inline void Fill(Table& table, const std::array<const Frames*, Colors>& lists,
                 const std::function<Frames(int colorIndex)>& fallback) {
    if (!table.empty()) return;
    for (int k = 0; k < Colors; ++k) {
        const Frames& frames = *lists[static_cast<std::size_t>(k)];
        table.push_back(frames.empty() && fallback ? fallback(k) : frames);
    }
}

// The fallback of a character: the sprite of layer `layer` in the sprite set of colour k
// (sets: the piece's List_KindSprite); none when the set lacks it.
template <class SpriteSets>
std::function<Frames(int)> BodySprite(const SpriteSets& sets, std::size_t layer) {
    return [&sets, layer](int k) {
        Frames frames;
        if (k >= 0 && k < static_cast<int>(sets.size())) {
            const auto& sprites = sets[static_cast<std::size_t>(k)]._Sprites;
            if (layer < sprites.size()) frames.push_back(sprites[layer]);
        }
        return frames;
    };
}

}  // namespace frame_tables
