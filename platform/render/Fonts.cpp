/*
 * Finds Noto font files, picks one by the script of a text and measures text by shaping it with
 * HarfBuzz on a FreeType face. Measure asks its cache first; on a miss it takes the given font
 * file, or the one FaceFor and FileFor choose, opens it through Face and stores the size. The
 * functions share one FontState with the library, the open faces, the caches and the messages
 * already logged. Shutdown closes the fonts, and the next use starts FreeType again.
 */
#include "platform/render/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The owning key stored in the cache. The size is already rounded, so 19.6 and 20.4 pixels share
// the entry for 20.
struct MeasureKey {
    std::string text;
    long px;
    bool bold;
    std::string file;
};
// A look-up names the text and the file without copying them.
struct MeasureView {
    std::string_view text;
    long px;
    bool bold;
    std::string_view file;
};
MeasureView ViewOf(const MeasureKey& k) { return {k.text, k.px, k.bold, k.file}; }
MeasureView ViewOf(const MeasureView& k) { return k; }

// Hashes stored keys and views alike: both go through ViewOf, because equal contents must give
// equal hashes for a look-up by view to find a stored key.
struct MeasureHash {
    using is_transparent = void;
    template <class K>
    std::size_t operator()(const K& key) const {
        const MeasureView k = ViewOf(key);
        std::size_t h = std::hash<std::string_view>{}(k.text);
        h ^= std::hash<std::string_view>{}(k.file) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        // Size and boldness fold into one number that differs for each pair: 20 pixels regular
        // gives 40, bold gives 41.
        return h ^ (static_cast<std::size_t>(k.px) * 2 + (k.bold ? 1 : 0)) * 0x9E3779B97F4A7C15ull;
    }
};

struct MeasureEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const MeasureView x = ViewOf(a), y = ViewOf(b);
        return x.px == y.px && x.bold == y.bold && x.text == y.text && x.file == y.file;
    }
};

struct OpenFace {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

struct FontState {
    FT_Library library = nullptr;
    bool initTried = false;
    std::map<std::string, OpenFace> open;  // by file; null members for a file that would not open
    // Keys of messages already logged: a file that would not open, "none", or "path:" with a
    // resource path. Shutdown leaves this set alone, so a message is not repeated after a restart.
    std::set<std::string> reported;
    // Measured texts by text, pixels, boldness and font file: labels that count (score,
    // moves) measure the same few texts again and again.
    std::unordered_map<MeasureKey, Vector2, MeasureHash, MeasureEqual> measured;
    // Font files found, by face, boldness and data folder (each look-up asks the file system).
    std::map<std::tuple<int, bool, std::string>, std::string> found;
};

// When this many texts are stored, Measure drops the whole cache before adding the next, which
// bounds its memory.
constexpr std::size_t kMaxMeasured = 4096;

// Kept for the whole run (fonts are closed by Shutdown, not by static destruction).
FontState& State() {
    static FontState* s = new FontState;
    return *s;
}

FT_Library Library() {
    FontState& s = State();
    // One attempt until Shutdown: a failed start is remembered too, and callers get null without a
    // second try or message.
    if (!s.initTried) {
        s.initTried = true;
        if (FT_Init_FreeType(&s.library) != 0) {
            s.library = nullptr;
            Log::Error("Fonts: FreeType did not start");
        }
    }
    return s.library;
}

// Opens a file once and returns the same entry afterwards; failures are kept as well, so a bad
// file is not tried again before Shutdown. Map nodes do not move, so the pointer stays valid until
// Shutdown clears the map.
OpenFace* Face(const std::string& file) {
    FontState& s = State();
    auto it = s.open.find(file);
    if (it != s.open.end()) return it->second.face != nullptr ? &it->second : nullptr;
    OpenFace entry;
    FT_Library library = Library();
    // Index 0 takes the first face of the file, which matters for the .ttc collections.
    if (library != nullptr && FT_New_Face(library, file.c_str(), 0, &entry.face) == 0) {
        entry.shaper = hb_ft_font_create_referenced(entry.face);
    } else {
        entry.face = nullptr;
        if (s.reported.insert(file).second) Log::Error("Fonts: cannot open " + file);
    }
    OpenFace& kept = s.open[file] = entry;
    return kept.face != nullptr ? &kept : nullptr;
}

// Decodes one UTF-8 code point at i and advances i; invalid bytes give U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many continuation bytes follow; a continuation byte in lead position
    // gives -1.
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F, so cp is
    // 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A cut sequence stops without consuming the offending byte, so the next call decodes that
        // byte as a start of its own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

struct FaceFiles {
    const char* regular;
    const char* bold;
};

// Indexed by the value of FontFace, so the rows must keep the order of that enum.
const FaceFiles kFaceFiles[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"},
};

const char* kSystemFolders[] = {
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
    "/usr/local/share/fonts",
};

}  // namespace

FontFace Fonts::FaceFor(const std::string& utf8) {
    bool arabic = false, devanagari = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
            (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF)) {
            // One such character decides for the whole text, even after Arabic or Devanagari ones.
            // Those two only set flags, because a later character may still lead here.
            return FontFace::Cjk;
        }
        if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFEFF)) {
            arabic = true;
        }
        if (cp >= 0x0900 && cp <= 0x097F) devanagari = true;
    }
    if (arabic) return FontFace::Arabic;
    if (devanagari) return FontFace::Devanagari;
    return FontFace::Sans;
}

int Fonts::MissingGlyphs(const std::string& fontFile, const std::string& utf8) {
    OpenFace* face = fontFile.empty() ? nullptr : Face(fontFile);
    int missing = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == U' ' || cp == U'\n' || cp == U'\t' || cp == U'\r' || cp == 0x00A0) continue;
        // Glyph index 0 is the missing glyph. Repeated characters count each time, and invalid
        // bytes count as U+FFFD.
        if (face == nullptr || FT_Get_Char_Index(face->face, static_cast<FT_ULong>(cp)) == 0) ++missing;
    }
    return missing;
}

namespace {
std::string LookUp(FontFace face, bool bold) {
    const FaceFiles& f = kFaceFiles[static_cast<int>(face)];
    // The bold name is tried in every folder before the regular one, so a system bold file wins
    // over a packaged regular file.
    for (const char* name : {bold ? f.bold : f.regular, f.regular}) {
        // With an error code, a folder that cannot be read counts as not found instead of
        // throwing.
        std::error_code ec;
        fs::path packaged = Resources::Root() / "Font" / name;
        if (fs::is_regular_file(packaged, ec)) return packaged.string();
        for (const char* folder : kSystemFolders) {
            fs::path p = fs::path(folder) / name;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    }
    return {};
}
}  // namespace

std::string Fonts::FileOf(FontFace face, bool bold) {
    // The data folder is part of the key, so a changed root is searched afresh.
    auto key = std::make_tuple(static_cast<int>(face), bold, Resources::Root().string());
    FontState& s = State();
    if (auto it = s.found.find(key); it != s.found.end()) return it->second;
    std::string file = LookUp(face, bold);
    // Only a file found is kept: fonts put in place later are still found.
    if (!file.empty()) s.found.emplace(std::move(key), file);
    return file;
}

std::string Fonts::FileFor(FontFace face, bool bold) {
    std::string file = FileOf(face, bold);
    // The fallback keeps the asked boldness; FileOf itself falls back from bold to regular.
    if (file.empty() && face != FontFace::Sans) file = FileOf(FontFace::Sans, bold);
    if (file.empty() && State().reported.insert("none").second) {
        Log::Error("Fonts: no Noto font found; text is not drawn");
    }
    return file;
}

Vector2 Fonts::Measure(const std::string& utf8, float pixels, bool bold, const std::string& fontFile) {
    if (utf8.empty()) return {};
    const long px = std::lround(pixels);
    if (px <= 0) return {};
    // A text measured before needs no font look-up (which asks the file system).
    FontState& s = State();
    // The key holds the font file as the caller gave it, empty included, not the file finally
    // chosen. Only successful measurements are stored.
    if (auto it = s.measured.find(MeasureView{utf8, px, bold, fontFile}); it != s.measured.end()) return it->second;
    OpenFace* open = fontFile.empty() ? nullptr : Face(fontFile);
    // A given file that does not open falls back to the Noto face for the text's script.
    if (open == nullptr) {
        const std::string file = FileFor(FaceFor(utf8), bold);
        if (file.empty()) return {};
        open = Face(file);
    }
    if (open == nullptr) return {};
    // Character size in 26.6 points at 72 dpi: one point per pixel.
    if (FT_Set_Char_Size(open->face, 0, std::min(px, 512L) * 64, 0, 0) != 0) return {};
    // One face serves every size, so HarfBuzz must be told to reread the scale after each size
    // change; otherwise it would shape with the earlier size.
    hb_ft_font_changed(open->shaper);

    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Sets direction, script and language from the text itself; shaping needs a direction.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(open->shaper, buffer, nullptr, 0);
    unsigned int count = 0;
    // The array belongs to the buffer, so the advances are summed before the buffer is destroyed.
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    long advance = 0;  // 26.6 pixels
    for (unsigned int i = 0; i < count; ++i) advance += positions[i].x_advance;
    hb_buffer_destroy(buffer);

    const FT_Size_Metrics& m = open->face->size->metrics;
    // Ascender and descender are in font units and y_scale turns them into 1/64 pixels. The
    // descender is normally negative, so subtracting it adds its depth.
    const long height = FT_MulFix(open->face->ascender - open->face->descender, m.y_scale);
    // Adding 63 before dividing rounds up to whole pixels: an advance of 1290 (20.16 pixels) gives
    // 21, while 1280 stays 20.
    const Vector2 size(static_cast<float>((advance + 63) / 64), static_cast<float>((height + 63) / 64));
    if (s.measured.size() >= kMaxMeasured) s.measured.clear();
    s.measured.emplace(MeasureKey{utf8, px, bold, fontFile}, size);
    return size;
}

std::string Fonts::Resolve(const std::string& resourcePath) {
    if (resourcePath.empty()) return {};
    // The data folder comes first; only then is the bare file name tried in the system folders.
    if (auto file = Resources::Resolve(resourcePath)) return file->string();
    FontState& s = State();
    const fs::path name = fs::path(resourcePath).filename();
    // Only a plain file name may be looked up in the system folders.
    if (!name.empty() && resourcePath.find("..") == std::string::npos) {
        for (const char* folder : kSystemFolders) {
            std::error_code ec;
            fs::path p = fs::path(folder) / name;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    }
    if (s.reported.insert("path:" + resourcePath).second) {
        Log::Error("Fonts: no font file for \"" + resourcePath + "\"; using the Noto face");
    }
    return {};
}

std::string Fonts::FamilyName(const std::string& resourcePath) {
    const std::string file = Resolve(resourcePath);
    if (file.empty()) return {};
    OpenFace* open = Face(file);
    return open != nullptr && open->face->family_name != nullptr ? open->face->family_name : "";
}

bool Fonts::Available() { return !FileOf(FontFace::Sans).empty(); }

void Fonts::Shutdown() {
    FontState& s = State();
    for (auto& [file, open] : s.open) {
        // The shaper holds a reference to its face, so it goes first, and the library goes after
        // all its faces.
        if (open.shaper != nullptr) hb_font_destroy(open.shaper);
        if (open.face != nullptr) FT_Done_Face(open.face);
    }
    s.open.clear();
    s.measured.clear();
    s.found.clear();
    if (s.library != nullptr) FT_Done_FreeType(s.library);
    s.library = nullptr;
    // Lets the next Library call start FreeType again.
    s.initTried = false;
}

}  // namespace engine
