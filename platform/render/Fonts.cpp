#include "platform/render/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct FontState {
    bool initTried = false;
    bool initOk = false;
    std::map<std::tuple<int, int, bool>, TTF_Font*> open;
    std::map<std::pair<std::string, int>, TTF_Font*> openFiles;
    std::set<std::string> reported;
};

// Kept for the whole run (fonts are closed by Shutdown, not by static destruction).
FontState& State() {
    static FontState* s = new FontState;
    return *s;
}

bool EnsureTtf() {
    FontState& s = State();
    if (!s.initTried) {
        s.initTried = true;
        s.initOk = TTF_WasInit() || TTF_Init() == 0;
        if (!s.initOk) Log::Error(std::string("Fonts: SDL_ttf did not start: ") + TTF_GetError());
    }
    return s.initOk;
}

// Decodes one UTF-8 code point at i and advances i; invalid bytes give U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

struct FaceFiles {
    const char* regular;
    const char* bold;
};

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

std::string Fonts::FileOf(FontFace face, bool bold) {
    const FaceFiles& f = kFaceFiles[static_cast<int>(face)];
    for (const char* name : {bold ? f.bold : f.regular, f.regular}) {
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

TTF_Font* Fonts::Open(FontFace face, int pixels, bool bold) {
    if (pixels <= 0 || !EnsureTtf()) return nullptr;
    pixels = std::min(pixels, 512);
    FontState& s = State();
    auto key = std::make_tuple(static_cast<int>(face), pixels, bold);
    auto it = s.open.find(key);
    if (it != s.open.end()) return it->second;
    std::string file = FileOf(face, bold);
    TTF_Font* font = nullptr;
    if (file.empty()) {
        if (face != FontFace::Sans) return Open(FontFace::Sans, pixels, bold);
        if (s.reported.insert("none").second) Log::Error("Fonts: no Noto font found; text is not drawn");
    } else {
        font = TTF_OpenFont(file.c_str(), pixels);
        if (!font) {
            if (s.reported.insert(file).second) Log::Error("Fonts: cannot open " + file + ": " + TTF_GetError());
        } else {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (face == FontFace::Arabic) {
                TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
                TTF_SetFontScriptName(font, "Arab");
            } else if (face == FontFace::Devanagari) {
                TTF_SetFontScriptName(font, "Deva");
            }
        }
    }
    s.open[key] = font;
    return font;
}

std::string Fonts::Resolve(const std::string& resourcePath) {
    if (resourcePath.empty()) return {};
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

TTF_Font* Fonts::OpenFile(const std::string& file, int pixels) {
    if (file.empty() || pixels <= 0 || !EnsureTtf()) return nullptr;
    pixels = std::min(pixels, 512);
    FontState& s = State();
    auto key = std::make_pair(file, pixels);
    auto it = s.openFiles.find(key);
    if (it != s.openFiles.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        if (s.reported.insert(file).second) Log::Error("Fonts: cannot open " + file + ": " + TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    s.openFiles[key] = font;
    return font;
}

std::string Fonts::FamilyName(const std::string& resourcePath) {
    TTF_Font* font = OpenFile(Resolve(resourcePath), 16);
    if (!font) return {};
    const char* family = TTF_FontFaceFamilyName(font);
    return family ? family : "";
}

Vector2 Fonts::Measure(const std::string& utf8, float pixels, bool bold, const std::string& fontFile) {
    if (utf8.empty()) return {};
    const int px = static_cast<int>(std::lround(pixels));
    TTF_Font* font = fontFile.empty() ? nullptr : OpenFile(fontFile, px);
    if (!font) font = Open(FaceFor(utf8), px, bold);
    if (!font) return {};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool Fonts::Available() { return !FileOf(FontFace::Sans).empty(); }

void Fonts::Shutdown() {
    FontState& s = State();
    for (auto& [key, font] : s.open) {
        if (font) TTF_CloseFont(font);
    }
    s.open.clear();
    for (auto& [key, font] : s.openFiles) {
        if (font) TTF_CloseFont(font);
    }
    s.openFiles.clear();
    if (s.initOk && TTF_WasInit()) TTF_Quit();
    s.initTried = s.initOk = false;
}

}  // namespace engine
