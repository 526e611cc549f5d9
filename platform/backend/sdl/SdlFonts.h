// The window's fonts: the Noto files of platform/render/Fonts.h opened through SDL_ttf, one
// per face, size and weight, for drawing text. Measuring stays with Fonts.h, which uses the
// same files.
#pragma once
#include <string>

#include "platform/render/Fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
public:
    // An open font of that face and pixel size (Noto Sans for a face that is not installed),
    // or null. Owned here.
    static TTF_Font* Open(FontFace face, int pixels, bool bold = false);
    // An open font of that file (from Fonts::Resolve) and pixel size, or null. Owned here.
    static TTF_Font* OpenFile(const std::string& file, int pixels);
    // Closes every font and SDL_ttf (tests, shutdown).
    static void Shutdown();
};

}  // namespace engine
