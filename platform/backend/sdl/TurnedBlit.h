// Draws a turned sprite (a quad whose sides are not along the screen's axes) straight into
// the software renderer's surface. SDL's software renderer draws such quads as two
// triangles with a per-pixel fill that costs several times an ordinary blit; a cascade turns
// dozens of pieces at once, which took most of the frame. A turned sprite is a
// parallelogram in screen space with a rectangle of its atlas page on it, so every pixel of
// a row steps through the page by the same amount: the row is a straight walk of nearest
// texels, tinted and blended as SDL blends (alpha or additive).
#pragma once
#include <SDL2/SDL.h>

namespace engine {

struct TurnedQuad {
    // Corners in target pixels (y down), in drawing order; corner 2 is opposite corner 0.
    float x[4] = {};
    float y[4] = {};
    // Page texels (0..1) at the corners.
    float u[4] = {};
    float v[4] = {};
    // The tint (colour and alpha, 0..255) and the blend: alpha, or additive.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool additive = false;
    // The sprite's rectangle on the page: texels are never read outside it.
    SDL_Rect source{};
};

class TurnedBlit {
public:
    // Whether a quad is a parallelogram (texels too) that Draw can take. Axis-aligned quads
    // are left to SDL's own blitter, which is faster still.
    static bool Takes(const TurnedQuad& quad);
    // Whether the page and the target are 32-bit pixels Draw reads and writes.
    static bool Supports(const SDL_Surface* page, const SDL_Surface* target);
    // Fills the pixels whose centres lie inside the quad and inside clip (target pixels).
    static void Draw(const SDL_Surface* page, SDL_Surface* target, const SDL_Rect& clip, const TurnedQuad& quad);
};

}  // namespace engine
