// Fonts for text labels: Debian's Noto fonts, found at run time, opened through SDL_ttf.
//
// A text is set in the first face that covers its script: Hangul, kana and CJK ideographs
// in Noto Sans CJK, Arabic in Noto Sans Arabic (right to left), Devanagari in Noto Sans
// Devanagari, everything else (Latin, Cyrillic, Greek) in Noto Sans. A font file under
// data/Font/ with the same file name wins over the system one, so a package can carry its
// own copy. Without any font file text is measured as zero and not drawn (logged once).
//
// A label may also name its own font by resource path ("Font/NotoSerif-Bold.ttf"): the file
// under the data folder, else a system Noto font of the same file name. Paths that leave
// the data folder are refused, as for every resource.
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
    // Width and height in pixels of one line of text; zero without fonts. A font file (from
    // Resolve) is used instead of the Noto face when given.
    static Vector2 Measure(const std::string& utf8, float pixels, bool bold = false, const std::string& fontFile = {});

    // The file of a font resource path, empty (logged once) when there is none.
    static std::string Resolve(const std::string& resourcePath);
    // An open font of that file and pixel size, or null. Owned by the library.
    static TTF_Font* OpenFile(const std::string& file, int pixels);
    // The family name the font file declares ("Noto Serif"), empty when it cannot be read.
    static std::string FamilyName(const std::string& resourcePath);
    // Closes every font and SDL_ttf (tests, shutdown).
    static void Shutdown();
    static bool Available();
};

}  // namespace engine
