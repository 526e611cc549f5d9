// The software renderer's blitter for turned sprites, on plain surfaces: which quads it takes,
// the additive blend, the clip, and texels read only from the sprite's own rectangle.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/TurnedBlit.h"

using engine::TurnedBlit;
using engine::TurnedQuad;

namespace {

struct Surfaces {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    Surfaces() {
        // The page: an opaque red 4x4 sprite at (0, 0); everything else opaque blue.
        SDL_FillRect(page, nullptr, 0xff0000ffu);
        SDL_Rect sprite{0, 0, 4, 4};
        SDL_FillRect(page, &sprite, 0xffff0000u);
        SDL_FillRect(target, nullptr, 0x00404040u);
    }
    ~Surfaces() {
        SDL_FreeSurface(page);
        SDL_FreeSurface(target);
    }
    Uint32 At(int x, int y) const { return static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x] & 0xffffffu; }
};

// A square of side `side` about (cx, cy) turned by `degrees`, showing the red sprite.
TurnedQuad Square(float cx, float cy, float side, float degrees) {
    TurnedQuad q;
    const float a = degrees * 3.14159265f / 180.0f, h = side / 2.0f;
    const float lx[4] = {-h, h, h, -h}, ly[4] = {-h, -h, h, h};
    const float u[4] = {0.0f, 0.5f, 0.5f, 0.0f}, v[4] = {0.0f, 0.0f, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        q.x[i] = cx + lx[i] * std::cos(a) - ly[i] * std::sin(a);
        q.y[i] = cy + lx[i] * std::sin(a) + ly[i] * std::cos(a);
        q.u[i] = u[i];
        q.v[i] = v[i];
    }
    q.source = SDL_Rect{0, 0, 4, 4};
    return q;
}

TEST(TurnedBlit, TakesOnlyTurnedParallelograms) {
    EXPECT_TRUE(TurnedBlit::Takes(Square(32, 32, 20, 30)));
    EXPECT_FALSE(TurnedBlit::Takes(Square(32, 32, 20, 0))) << "axis-aligned quads stay with SDL";
    TurnedQuad skewed = Square(32, 32, 20, 30);
    skewed.x[2] += 3.0f;
    EXPECT_FALSE(TurnedBlit::Takes(skewed)) << "no parallelogram";
    TurnedQuad flat = Square(32, 32, 20, 30);
    for (int i = 0; i < 4; ++i) flat.y[i] = flat.x[i];
    EXPECT_FALSE(TurnedBlit::Takes(flat)) << "no area";
    TurnedQuad broken = Square(32, 32, 20, 30);
    broken.x[1] = NAN;
    EXPECT_FALSE(TurnedBlit::Takes(broken));
}

TEST(TurnedBlit, BlendsAdditivelyInsideTheClipFromTheSpriteOnly) {
    Surfaces s;
    TurnedQuad q = Square(32, 32, 40, 45);
    q.additive = true;
    q.a = 128;  // half of the red is added
    // The clip keeps the left half of the target.
    TurnedBlit::Draw(s.page, s.target, SDL_Rect{0, 0, 32, 64}, q);
    EXPECT_EQ(s.At(28, 32), 0xc04040u) << "0x40 grey plus half red";
    EXPECT_EQ(s.At(36, 32), 0x404040u) << "outside the clip";
    EXPECT_EQ(s.At(13, 13), 0x404040u) << "outside the turned square";
    // Whatever the rounding at the edges, no blue texel from around the sprite is read.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) EXPECT_EQ(s.At(x, y) & 0xffu, 0x40u) << x << "," << y;
    }
}

TEST(TurnedBlit, FarCornersDrawNothingOutsideTheTarget) {
    Surfaces s;
    TurnedBlit::Draw(s.page, s.target, SDL_Rect{0, 0, 64, 64}, Square(1e8f, -1e8f, 1e7f, 30));
    EXPECT_EQ(s.At(0, 0), 0x404040u);
}

}  // namespace
