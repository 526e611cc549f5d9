// Draws a frame's draw list with an SDL_Renderer: sprite quads and meshes through
// SDL_RenderGeometry (rotated, tinted, alpha or additive), text through SDL_ttf.
//
// Atlas pages become textures the first time one of their sprites is drawn: the page's
// PNGs are loaded with SDL_image and copied onto one page surface at the rectangles the
// sprite atlas packed, so UVs in the draw list match. A grey or bright item uses a copy of
// its page made once from the page's pixels (luminance, or lifted towards white).
// Consecutive items with the same texture, blend mode and clip are drawn in one call. On
// the software renderer a turned sprite is drawn by TurnedBlit into the window's surface
// (SDL would fill it as two triangles, pixel by pixel); the pages' pixels are kept for it.
// A first clear that covers the screen is the screen's clear instead of a second fill.
// Rendered texts are cached by content and size and dropped when unused for a few seconds.
// Pictures made by code (Texture2D, such as movie frames) become streaming textures,
// uploaded again when their version changes and dropped like texts when no longer drawn.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Clears to the letterbox colour and draws every item; does not present.
    void Draw(const DrawList& list);
    // Forgets every texture (atlas reload, renderer reset).
    void DropTextures();

    int DrawCallsLastFrame() const { return m_DrawCalls; }
    // Rounds vertex positions to whole pixels. The software renderer turns quads into
    // integer rectangles, so neighbouring quads meeting at a fractional edge would leave a
    // one-pixel seam between them; rounded, a shared edge stays shared.
    void SetSnapToPixels(bool snap) { m_Snap = snap; }

private:
    struct TextEntry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0, outlinePx = 0;
        std::int64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, int, bool, std::string>;  // text, pixels, outline, bold, font
    struct ImageEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int w = 0, h = 0, format = 0;
        std::int64_t lastUsed = 0;
    };

    SDL_Texture* PageTexture(const Sprite* sprite, SpriteEffect effect = SpriteEffect::None);
    // Draws the item itself when it is one turned sprite on the software renderer.
    bool DrawTurned(const DrawList& list, const DrawItem& item);
    SDL_Texture* ImageTexture(const Texture2D* image);
    void SetClip(const DrawItem& item, int screenHeight);
    TextEntry* Text(const DrawItem& item);
    void Flush();
    void DrawText(const DrawItem& item, int screenHeight);

    SDL_Renderer* m_Renderer;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> m_Pages;  // atlas, page, effect
    std::map<SDL_Texture*, SDL_Surface*> m_PagePixels;  // software renderer only
    bool m_Software = false;
    int m_Generation = -1;
    std::map<TextKey, TextEntry> m_Texts;
    std::map<std::uint64_t, ImageEntry> m_Images;  // by Texture2D id
    std::int64_t m_Frame = 0;
    int m_DrawCalls = 0;
    bool m_Snap = false;

    // The batch being collected.
    std::vector<SDL_Vertex>* m_Verts;
    std::vector<int> m_Indices;
    SDL_Texture* m_BatchTexture = nullptr;
    int m_BatchBlend = -1;
    bool m_Clipping = false;
    Rect m_Clip;
    int m_ClipPixels[4] = {};  // the clip as set on the renderer: x, y (down), w, h
};

}  // namespace engine
