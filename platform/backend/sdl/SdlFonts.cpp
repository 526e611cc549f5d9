/*
 * Opens fonts through SDL_ttf on first use and caches them by face, size and weight, or by file
 * and size. Both ways of opening go through EnsureTtf and share one FontState, which has no lock
 * of its own. A returned font stays open until Shutdown, which closes the fonts while SDL_ttf
 * still runs, then the library, and leaves the state ready for a new start.
 */
#include "platform/backend/sdl/SdlFonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/Log.h"

namespace engine {

namespace {

struct FontState {
    bool initTried = false;
    bool initOk = false;
    // A null font is a remembered failure: the same key is not tried again before Shutdown.
    std::map<std::tuple<int, int, bool>, TTF_Font*> open;
    std::map<std::pair<std::string, int>, TTF_Font*> openFiles;
    // Files already logged as unopenable. A bad file fails anew for each size asked, but is logged
    // once; Shutdown keeps this set.
    std::set<std::string> reported;
};

FontState& State() {
    // Never deleted, so calls made late in the program's exit still find it.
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

}  // namespace

TTF_Font* SdlFonts::Open(FontFace face, int pixels, bool bold) {
    if (pixels <= 0 || !EnsureTtf()) return nullptr;
    // Limited before the key is made, so sizes 600 and 900 share the entry for 512.
    pixels = std::min(pixels, 512);
    FontState& s = State();
    auto key = std::make_tuple(static_cast<int>(face), pixels, bold);
    auto it = s.open.find(key);
    if (it != s.open.end()) return it->second;
    const std::string file = Fonts::FileFor(face, bold);
    TTF_Font* font = nullptr;
    if (!file.empty()) {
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

TTF_Font* SdlFonts::OpenFile(const std::string& file, int pixels) {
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

void SdlFonts::Shutdown() {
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
