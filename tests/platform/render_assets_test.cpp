// The game's art and sounds: every documented sprite, clip and music name exists, the
// sprites have their sizes, the atlas pages hold them without overlap, effect clips are short
// and music tracks long enough to loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteAtlas.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// The README lists are the reference here: ReadmeNames reads the documented names, and each test
// looks them up in SpriteAtlas or AudioClips and checks what it finds. The tests only read the
// loaded assets, so they need neither the engine fixture nor a camera. The last one works without
// the lists and walks the pages of every atlas.
TEST(RenderAssets, EveryDocumentedSpriteExistsAtItsSize) {
    std::vector<std::string> names = render_test::ReadmeNames("Art/README");
    // ReadmeNames gives an empty list when the README cannot be resolved, and the loop below would
    // then pass without checking anything.
    ASSERT_GE(names.size(), 50u);
    for (const std::string& n : names) {
        const Sprite* s = SpriteAtlas::Find(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_FLOAT_EQ(s->pixelsPerUnit, 200.0f) << n;
        // This sprite is held to the common scale only, not to a size.
        if (n == "board_line") continue;
        EXPECT_EQ(s->width, 144) << n;
        // rfind with position 0 tests for a prefix. Names starting with warp_ or food_exit must be
        // 144 wide like the rest but may have another height.
        bool marker = n.rfind("warp_", 0) == 0 || n.rfind("food_exit", 0) == 0;
        if (!marker) {
            EXPECT_EQ(s->height, 144) << n;
        }
    }
    // The six colours of every coloured kind.
    for (const char* kind : {"item", "linex", "liney", "cross", "bomb", "butterfly"}) {
        for (int c = 1; c <= 6; ++c) {
            EXPECT_TRUE(SpriteAtlas::Exists(std::string(kind) + "_0" + std::to_string(c))) << kind << c;
        }
    }
    EXPECT_TRUE(SpriteAtlas::Exists("white"));
}

TEST(RenderAssets, EverySpriteOfEveryAtlasFamilyExists) {
    for (const std::string& n : render_test::ReadmeNames("Art/README", true)) {
        EXPECT_TRUE(SpriteAtlas::Exists(n)) << n;
    }
}

TEST(RenderAssets, EveryDocumentedClipExistsWithALength) {
    std::vector<std::string> music = render_test::ReadmeNames("Sound/README.music");
    // With families, the "Sound/README" list also takes in README.music, because that file name
    // starts with "README.". The set sorts the music out again, as a track would break the two
    // second limit below.
    std::set<std::string> tracks(music.begin(), music.end());
    std::vector<std::string> names = render_test::ReadmeNames("Sound/README", true);
    ASSERT_GE(names.size(), 50u);
    for (const std::string& n : names) {
        if (tracks.count(n)) continue;  // music: checked below
        const AudioClip* c = AudioClips::Find(n);
        ASSERT_NE(c, nullptr) << n;
        // Lengths are in microseconds: an effect lasts more than 0.05 and less than 2 seconds.
        EXPECT_GT(c->lengthMicros, 50000) << n;
        EXPECT_LT(c->lengthMicros, 2000000) << n;
    }
    for (const char* n : {"drop", "blockchange", "popup", "4m", "5m", "6m", "combo1", "combo2", "combo3", "combo4"}) {
        EXPECT_TRUE(AudioClips::Exists(n)) << n;
    }
}

TEST(RenderAssets, EveryMusicTrackExistsAndIsLongEnoughToLoop) {
    std::vector<std::string> names = render_test::ReadmeNames("Sound/README.music");
    // These tracks must be in the list itself, otherwise the loop below would not check them.
    for (const char* n : {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm", "movehurryup"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    }
    for (const std::string& n : names) {
        const AudioClip* c = AudioClips::Find(n);
        ASSERT_NE(c, nullptr) << n;
        // Between 30 and 90 seconds, both ends allowed.
        EXPECT_GE(c->lengthMicros, 30000000) << n;
        EXPECT_LE(c->lengthMicros, 90000000) << n;
        EXPECT_EQ(c->sampleRate, 44100) << n;
        EXPECT_EQ(c->channels, 2) << n;
    }
}

TEST(RenderAssets, AtlasPagesHoldEverySpriteWithoutOverlap) {
    for (const SpriteAtlas* atlas : SpriteAtlas::All()) {
        for (const AtlasPage& page : atlas->Pages()) {
            EXPECT_LE(page.width, SpriteAtlas::kPageSize);
            EXPECT_LE(page.height, SpriteAtlas::kPageSize);
            for (size_t i = 0; i < page.sprites.size(); ++i) {
                const Sprite* a = page.sprites[i];
                EXPECT_LE(a->x + a->width, page.width) << a->name;
                EXPECT_LE(a->y + a->height, page.height) << a->name;
                // Starting at i + 1 compares each pair once and never a sprite with itself.
                for (size_t j = i + 1; j < page.sprites.size(); ++j) {
                    const Sprite* b = page.sprites[j];
                    // Two rectangles are apart when one ends at or before the start of the other
                    // on either axis. Touching is allowed: a sprite at x 0 with width 144 and one
                    // at x 144 pass, since 144 <= 144.
                    bool apart = a->x + a->width <= b->x || b->x + b->width <= a->x || a->y + a->height <= b->y ||
                                 b->y + b->height <= a->y;
                    EXPECT_TRUE(apart) << a->name << " overlaps " << b->name;
                }
            }
        }
    }
}

}  // namespace
