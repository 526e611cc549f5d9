// Fonts for text labels: Debian's Noto fonts, found at run time. Text is measured here with
// FreeType and HarfBuzz (the same font files and shaping the window's text drawing uses, so
// a label has the same size headless and in the window); drawing is the window backend's.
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
// A text's size is that of one line set at `pixels` pixels per em: the sum of the shaped
// glyphs' advances wide and the face's ascent plus descent high, both rounded up.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine {

enum class FontFace { Sans = 0, Cjk = 1, Arabic = 2, Devanagari = 3 };

class Fonts {
public:
    // The face that covers the text (see above).
    static FontFace FaceFor(const std::string& utf8);
    // The file used for a face, empty when none is installed.
    static std::string FileOf(FontFace face, bool bold = false);
    // The file that text of that face is set in: the face's own file, else Noto Sans;
    // empty when there is none at all (logged once).
    static std::string FileFor(FontFace face, bool bold = false);
    // Width and height in pixels of one line of text; zero without fonts. A font file (from
    // Resolve) is used instead of the Noto face when given.
    static Vector2 Measure(const std::string& utf8, float pixels, bool bold = false, const std::string& fontFile = {});

    // How many characters of the text (blanks and line breaks aside) the font file has no
    // glyph for: each would be drawn as a missing-glyph box. All of them when the file does
    // not open.
    static int MissingGlyphs(const std::string& fontFile, const std::string& utf8);
    // The file of a font resource path, empty (logged once) when there is none.
    static std::string Resolve(const std::string& resourcePath);
    // The family name the font file declares ("Noto Serif"), empty when it cannot be read.
    static std::string FamilyName(const std::string& resourcePath);
    // Closes every font (tests, shutdown).
    static void Shutdown();
    static bool Available();
};

}  // namespace engine
