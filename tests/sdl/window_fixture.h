// The render fixture (tests/platform/render_fixture.h) with an offscreen 720 x 1280 window
// on the software renderer, for the tests of the window backend.
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/Window.h"
#include "platform/render/Fonts.h"
#include "platform/render_fixture.h"

namespace render_test {

struct Rgba {
    int r, g, b, a;
};

// A pixel of a surface read back from a PNG (rows top-down).
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

class WindowFixture : public EngineFixture {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EngineFixture::SetUp();
        engine::WindowOptions o;
        o.software = true;
        o.hidden = true;
        ASSERT_TRUE(window.Open(o));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SdlFonts::Shutdown();
        engine::Fonts::Shutdown();
        window.Close();
    }
    engine::Window window;
};

}  // namespace render_test
