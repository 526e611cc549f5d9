// Fonts for text labels: Debian's Noto fonts, found at run time, opened through SDL_ttf.
//
// A text is set in the first face that covers its script: Hangul, kana and CJK ideographs
// in Noto Sans CJK, Arabic in Noto Sans Arabic (right to left), Devanagari in Noto Sans
// Devanagari, everything else (Latin, Cyrillic, Greek) in Noto Sans. A font file under
// data/Font/ with the same file name wins over the system one, so a package can carry its
// own copy. Without any font file text is measured as zero and not drawn (logged once).
//
// SDL_ttf needs no window, so measuring works headless as well.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Sans = 0, Cjk = 1, Arabic = 2, Devanagari = 3 };

class Fonts {
public:
    // The face that covers the text (see above).
    static FontFace FaceFor(const std::string& utf8);
    // The file used for a face, empty when none is installed.
    static std::string FileOf(FontFace face, bool bold = false);
    // An open font of that face and pixel size, or null. Owned by the library.
    static TTF_Font* Open(FontFace face, int pixels, bool bold = false);
    // Width and height in pixels of one line of text; zero without fonts.
    static Vector2 Measure(const std::string& utf8, float pixels, bool bold = false);
    // Closes every font and SDL_ttf (tests, shutdown).
    static void Shutdown();
    static bool Available();
};

}  // namespace engine
