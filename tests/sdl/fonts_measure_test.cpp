// Text is measured without SDL (FreeType and HarfBuzz) and drawn with SDL_ttf: both must give
// a label the same size, or the bounds the headless backend records would not match what the
// window shows.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/render/Fonts.h"

namespace {

using engine::Fonts;
using engine::SdlFonts;

TEST(FontsMeasure, MatchesTheWindowsTextDrawingInEveryScript) {
    if (!Fonts::Available()) GTEST_SKIP() << "no Noto font installed";
    const char* texts[] = {"1234", "Stage 12 cleared!", "Привет", "スコア", "نقاط", "स्कोर"};
    for (const char* text : texts) {
        for (int px : {18, 50, 120}) {
            for (bool bold : {false, true}) {
                const engine::Vector2 measured = Fonts::Measure(text, static_cast<float>(px), bold);
                TTF_Font* font = SdlFonts::Open(Fonts::FaceFor(text), px, bold);
                ASSERT_NE(font, nullptr) << text;
                int w = 0, h = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, text, &w, &h), 0) << text;
                EXPECT_NEAR(measured.x, w, 2.0 + 0.02 * w) << text << " at " << px << " px";
                EXPECT_NEAR(measured.y, h, 2.0) << text << " at " << px << " px";
            }
        }
    }
    SdlFonts::Shutdown();
    Fonts::Shutdown();
}

TEST(FontsMeasure, EmptyTextAndZeroSizeMeasureNothing) {
    EXPECT_EQ(Fonts::Measure("", 40.0f).x, 0.0f);
    EXPECT_EQ(Fonts::Measure("abc", 0.0f).y, 0.0f);
}

}  // namespace
