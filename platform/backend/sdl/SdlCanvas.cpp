/*
 * Turns a draw list into SDL calls, in list order. Draw walks the items and gathers sprite and
 * mesh vertices into one pending batch, which Flush sends out whenever the texture, blend mode or
 * clip changes, or when something is about to be drawn outside the batch, such as text, a clear or
 * a turned sprite. Textures come from three caches, for atlas pages, code-made pictures and texts;
 * the last two are swept at the end of Draw by the frame they were last used. Positions arrive
 * with y growing upwards and are flipped against the screen height.
 */
#include "platform/backend/sdl/SdlCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/TurnedBlit.h"
#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"

namespace engine {

namespace {

// Clamps first, so values outside 0 to 1 cannot wrap around in the byte; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_BlendMode ToSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Counted in calls to Draw, about 5 seconds at 60 frames per second. The limit holds for pictures
// as well as texts.
constexpr std::int64_t kTextKeepFrames = 300;

// The first item clears the whole screen, and no letterbox bars show around it (SDL's clear
// covers the bars too, which stay black).
bool ClearsScreen(SDL_Renderer* renderer, const DrawList& list) {
    if (list.items.empty() || list.items.front().kind != DrawKind::Clear) return false;
    int lw = 0, lh = 0, ow = 0, oh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    // Compares the aspect ratios by cross-multiplying, which avoids rounding: logical 720 x 1280
    // on an output of 1080 x 1920 gives 1382400 on both sides, so there are no bars. With no
    // logical size set, the test is skipped.
    if (lw > 0 && lh > 0 && (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ow * lh != oh * lw)) return false;
    const Rect& r = list.items.front().screenRect;
    return r.xMin() <= 0.0f && r.yMin() <= 0.0f && r.xMax() >= static_cast<float>(list.screenWidth) &&
           r.yMax() >= static_cast<float>(list.screenHeight);
}

// Grey: the texel's luminance; bright: lifted halfway towards white. Alpha is kept.
void ApplyEffect(SDL_Surface* surf, SpriteEffect effect) {
    // Rows are read as Uint32, so the surface must have 32 bits per pixel. If it cannot be locked,
    // the pixels stay as they were.
    if (effect == SpriteEffect::None || SDL_LockSurface(surf) != 0) return;
    for (int y = 0; y < surf->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surf->format, &r, &g, &b, &a);
            if (effect == SpriteEffect::Grey) {
                // The weights add up to 1, so white stays 255 and grey keeps its value; pure red
                // becomes 76.
                const Uint8 l = static_cast<Uint8>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
                r = g = b = l;
            } else {
                // A channel of 100 becomes 100 + 77 = 177, and 255 stays 255, so the sum cannot
                // overflow.
                r = static_cast<Uint8>(r + (255 - r) / 2);
                g = static_cast<Uint8>(g + (255 - g) / 2);
                b = static_cast<Uint8>(b + (255 - b) / 2);
            }
            row[x] = SDL_MapRGBA(surf->format, r, g, b, a);
        }
    }
    SDL_UnlockSurface(surf);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : m_Renderer(renderer), m_Verts(new std::vector<SDL_Vertex>()) {
    SDL_RendererInfo info{};
    // The window is required too, because DrawTurned writes into the window's surface.
    m_Software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                 SDL_RenderGetWindow(renderer) != nullptr;
}

SdlCanvas::~SdlCanvas() {
    DropTextures();
    delete m_Verts;
}

// m_PagePixels is keyed by texture pointer, so it has to be emptied together with m_Pages; a new
// texture could otherwise get the address of a destroyed one and find the wrong pixels.
void SdlCanvas::DropTextures() {
    for (auto& [key, tex] : m_Pages) {
        if (tex) SDL_DestroyTexture(tex);
    }
    m_Pages.clear();
    for (auto& [tex, surf] : m_PagePixels) SDL_FreeSurface(surf);
    m_PagePixels.clear();
    for (auto& [key, entry] : m_Texts) {
        if (entry.fill) SDL_DestroyTexture(entry.fill);
        if (entry.outline) SDL_DestroyTexture(entry.outline);
    }
    m_Texts.clear();
    for (auto& [id, entry] : m_Images) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    m_Images.clear();
}

SDL_Texture* SdlCanvas::PageTexture(const Sprite* sprite, SpriteEffect effect) {
    if (!sprite) return nullptr;
    // A new atlas generation may have packed the sprites elsewhere, so every cached page is
    // dropped before the lookup.
    if (m_Generation != SpriteAtlas::Generation()) {
        DropTextures();
        m_Generation = SpriteAtlas::Generation();
    }
    auto key = std::make_tuple(sprite->atlas, sprite->page, static_cast<int>(effect));
    auto it = m_Pages.find(key);
    if (it != m_Pages.end()) return it->second;

    SDL_Texture* tex = nullptr;
    const SpriteAtlas* atlas = SpriteAtlas::Get(sprite->atlas);
    if (atlas && sprite->page < static_cast<int>(atlas->Pages().size())) {
        const AtlasPage& page = atlas->Pages()[static_cast<size_t>(sprite->page)];
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, page.width, page.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surf) {
            // Starts fully transparent, so gaps between sprites and images that fail to load show
            // nothing.
            SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 0, 0, 0, 0));
            for (const Sprite* s : page.sprites) {
                SDL_Rect dst{s->x, s->y, s->width, s->height};
                // A sprite without a file becomes a solid white block, which takes on exactly the
                // vertex colour when drawn.
                if (s->file.empty()) {
                    SDL_FillRect(surf, &dst, SDL_MapRGBA(surf->format, 255, 255, 255, 255));
                    continue;
                }
                SDL_Surface* img = IMG_Load(s->file.string().c_str());
                if (!img) {
                    Log::Error("SdlCanvas: cannot load " + s->file.string() + ": " + IMG_GetError());
                    continue;
                }
                // Copies the image's pixels with their alpha as they are; blending onto the
                // transparent page would change them at soft edges.
                SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(img, nullptr, surf, &dst);
                SDL_FreeSurface(img);
            }
            ApplyEffect(surf, effect);
            tex = SDL_CreateTextureFromSurface(m_Renderer, surf);
            // The surface has one owner from here: m_PagePixels keeps it until DropTextures, or it
            // is freed at once.
            if (tex && m_Software) {
                m_PagePixels[tex] = surf;
            } else {
                SDL_FreeSurface(surf);
            }
            if (tex) {
                SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            } else {
                Log::Error(std::string("SdlCanvas: cannot create a texture: ") + SDL_GetError());
            }
        }
    }
    // A null result is stored as well, so a page that failed is not loaded and logged again each
    // frame. It is tried again after DropTextures.
    m_Pages[key] = tex;
    return tex;
}

SDL_Texture* SdlCanvas::ImageTexture(const Texture2D* image) {
    if (!image) return nullptr;
    const int format = image->format() == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    // Creates an empty entry on first sight of the id. Marking it used right away keeps the sweep
    // at the end of Draw from taking it.
    ImageEntry& entry = m_Images[image->id()];
    entry.lastUsed = m_Frame;
    // A texture's size and format are fixed at creation, so a change in either means making a new
    // one.
    if (entry.texture && (entry.w != image->width() || entry.h != image->height() || entry.format != format)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(m_Renderer, static_cast<Uint32>(format), SDL_TEXTUREACCESS_STREAMING,
                                          image->width(), image->height());
        if (!entry.texture) {
            Log::Error(std::string("SdlCanvas: cannot create a picture texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        entry.w = image->width();
        entry.h = image->height();
        entry.format = format;
        entry.version = image->version() + 1;  // forces the first upload
    }
    // The pixels are uploaded only when the version differs, so a still picture costs no upload
    // per frame.
    if (entry.version != image->version()) {
        SDL_UpdateTexture(entry.texture, nullptr, image->pixels().data(), image->stride());
        entry.version = image->version();
    }
    return entry.texture;
}

// Must run before any change to the clip or any drawing outside the batch, or the waiting items
// would get the wrong clip or land on top of later ones. With nothing waiting it does nothing and
// counts no draw call.
void SdlCanvas::Flush() {
    if (m_Verts->empty()) return;
    SDL_SetRenderDrawBlendMode(m_Renderer, static_cast<SDL_BlendMode>(m_BatchBlend));
    if (m_BatchTexture) SDL_SetTextureBlendMode(m_BatchTexture, static_cast<SDL_BlendMode>(m_BatchBlend));
    SDL_RenderGeometry(m_Renderer, m_BatchTexture, m_Verts->data(), static_cast<int>(m_Verts->size()),
                       m_Indices.empty() ? nullptr : m_Indices.data(), static_cast<int>(m_Indices.size()));
    ++m_DrawCalls;
    m_Verts->clear();
    m_Indices.clear();
}

SdlCanvas::TextEntry* SdlCanvas::Text(const DrawItem& item) {
    int px = static_cast<int>(std::lround(item.fontPixels));
    // An invisible outline counts as width 0, so such texts share the cache entry of plain ones.
    int outline = item.outlineColor.a > 0.0f ? static_cast<int>(std::lround(item.outlinePixels)) : 0;
    TextKey key{item.text, px, outline, item.bold, item.font};
    auto it = m_Texts.find(key);
    if (it != m_Texts.end()) {
        it->second.lastUsed = m_Frame;
        return &it->second;
    }
    // The item's own font file comes first; if it has none or it does not open, a face is picked
    // from the text itself.
    TTF_Font* font = item.font.empty() ? nullptr : SdlFonts::OpenFile(item.font, px);
    if (!font) font = SdlFonts::Open(Fonts::FaceFor(item.text), px, item.bold);
    if (!font) return nullptr;
    TextEntry entry;
    entry.lastUsed = m_Frame;
    // Rendered in white and coloured by DrawText through the texture's colour and alpha, so one
    // entry serves every colour. That is why the key holds none.
    SDL_Color white{255, 255, 255, 255};
    TTF_SetFontOutline(font, 0);
    SDL_Surface* fill = TTF_RenderUTF8_Blended(font, item.text.c_str(), white);
    if (!fill) return nullptr;
    entry.w = fill->w;
    entry.h = fill->h;
    entry.fill = SDL_CreateTextureFromSurface(m_Renderer, fill);
    SDL_FreeSurface(fill);
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        SDL_Surface* out = TTF_RenderUTF8_Blended(font, item.text.c_str(), white);
        // The outline width is a setting of the font, not of the call, so it is put back to 0 for
        // the next user of the same font.
        TTF_SetFontOutline(font, 0);
        if (out) {
            entry.outline = SDL_CreateTextureFromSurface(m_Renderer, out);
            entry.outlinePx = outline;
            SDL_FreeSurface(out);
        }
    }
    // Pointers into a std::map survive later insertions, so the result holds until the entry is
    // erased.
    return &(m_Texts[key] = entry);
}

void SdlCanvas::DrawText(const DrawItem& item, int screenHeight) {
    if (item.text.empty() || item.fontPixels <= 0.0f) return;
    TextEntry* t = Text(item);
    if (!t || !t->fill) return;
    // Anchor is in engine screen space (y up); SDL's y goes down.
    float cx = item.anchor.x, cy = static_cast<float>(screenHeight) - item.anchor.y;
    // Centred text 100 wide with its anchor at 360 starts at 310; right-aligned, it starts at 260.
    // Vertically the anchor is always the middle.
    float x = cx - (item.align == TextAlign::Center ? t->w * 0.5f : item.align == TextAlign::Right ? t->w : 0.0f);
    float y = cy - t->h * 0.5f;
    auto blit = [&](SDL_Texture* tex, const Color& c, float ox, float oy, int w, int h) {
        SDL_SetTextureColorMod(tex, Channel(c.r), Channel(c.g), Channel(c.b));
        SDL_SetTextureAlphaMod(tex, Channel(c.a));
        SDL_SetTextureBlendMode(tex, ToSdl(item.blend));
        SDL_FRect dst{x + ox, y + oy, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(m_Renderer, tex, nullptr, &dst);
        ++m_DrawCalls;
    };
    if (t->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(t->outline, nullptr, nullptr, &ow, &oh);
        // The outlined rendering is larger by the outline width on each side, so it is shifted
        // left and up by that much to sit evenly behind the fill.
        blit(t->outline, item.outlineColor, static_cast<float>(-t->outlinePx), static_cast<float>(-t->outlinePx), ow, oh);
    }
    blit(t->fill, item.color, 0.0f, 0.0f, t->w, t->h);
}

void SdlCanvas::SetClip(const DrawItem& item, int screenHeight) {
    // An unchanged clip returns early and keeps the batch growing. Otherwise Flush comes first,
    // since the waiting vertices belong to the old clip.
    if (item.clipped == m_Clipping && (!item.clipped || item.clipRect == m_Clip)) return;
    Flush();
    m_Clipping = item.clipped;
    m_Clip = item.clipRect;
    if (!m_Clipping) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    // Screen y grows upwards; SDL's downwards. An empty clip still clips everything.
    const int x0 = static_cast<int>(std::floor(m_Clip.xMin())), x1 = static_cast<int>(std::ceil(m_Clip.xMax()));
    // The top edge comes from yMax: on a screen 1280 high, a clip from y 100 to 300 becomes rows
    // 980 to 1180. Rounding outwards keeps partly covered pixels.
    const int y0 = static_cast<int>(std::floor(screenHeight - m_Clip.yMax()));
    const int y1 = static_cast<int>(std::ceil(screenHeight - m_Clip.yMin()));
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    // A single pixel off the screen keeps clipping switched on while letting nothing through.
    if (x1 <= x0 || y1 <= y0) r = SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_Renderer, &r);
    m_ClipPixels[0] = r.x;
    m_ClipPixels[1] = r.y;
    m_ClipPixels[2] = r.w;
    m_ClipPixels[3] = r.h;
}

// True means the item is dealt with, even if it was clipped away entirely; false sends it to the
// normal batch. Every false is returned before Flush, so a refused item does not break up the
// batch.
bool SdlCanvas::DrawTurned(const DrawList& list, const DrawItem& item) {
    // One sprite quad in the order the renderers emit it: corners 0-3, triangles 012 and 023.
    if (item.kind != DrawKind::Sprite || item.image || item.sprite == nullptr || item.vertexCount != 4 ||
        item.indexCount != 6) {
        return false;
    }
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        if (list.indices[static_cast<size_t>(item.firstIndex + i)] != kQuad[i]) return false;
    }
    const DrawVertex* v = &list.vertices[static_cast<size_t>(item.firstVertex)];
    // TurnedQuad carries a single colour, so the four corners must agree once converted to bytes;
    // a gradient goes to the batch.
    const SDL_Color tint = ToSdl(v[0].color);
    for (int i = 1; i < 4; ++i) {
        const SDL_Color c = ToSdl(v[i].color);
        if (c.r != tint.r || c.g != tint.g || c.b != tint.b || c.a != tint.a) return false;
    }
    // Logical pixels to the surface's: the renderer's scale and letterbox viewport.
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_Renderer, &viewport);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(m_Renderer, &sx, &sy);
    const float h = static_cast<float>(list.screenHeight);
    TurnedQuad quad;
    for (int i = 0; i < 4; ++i) {
        // The viewport offset is in logical pixels, so it is added before scaling: x 100 with an
        // offset of 40 and a scale of 0.5 lands at 70.
        quad.x[i] = (v[i].position.x + static_cast<float>(viewport.x)) * sx;
        quad.y[i] = (h - v[i].position.y + static_cast<float>(viewport.y)) * sy;
        quad.u[i] = v[i].uv.x;
        quad.v[i] = v[i].uv.y;
    }
    quad.r = tint.r;
    quad.g = tint.g;
    quad.b = tint.b;
    quad.a = tint.a;
    quad.additive = item.blend == BlendMode::Additive;
    quad.source = SDL_Rect{item.sprite->x, item.sprite->y, item.sprite->width, item.sprite->height};
    if (!TurnedBlit::Takes(quad)) return false;
    if (SDL_GetRenderTarget(m_Renderer) != nullptr) return false;
    // Loads the page if needed, which also fills m_PagePixels. A page that failed gives null,
    // which is never a key there, so the lookup below refuses it.
    SDL_Texture* tex = PageTexture(item.sprite, item.effect);
    auto page = m_PagePixels.find(tex);
    if (page == m_PagePixels.end()) return false;
    SDL_Surface* target = SDL_GetWindowSurface(SDL_RenderGetWindow(m_Renderer));
    if (!TurnedBlit::Supports(page->second, target)) return false;

    // What SDL has queued lands first.
    Flush();
    // SDL queues its render commands. Without this they would run after the direct write to the
    // surface and cover the sprite.
    SDL_RenderFlush(m_Renderer);
    auto toPixels = [&](int x, int y, int w, int hh) {
        const int x0 = static_cast<int>(std::floor((x + viewport.x) * sx)), y0 = static_cast<int>(std::floor((y + viewport.y) * sy));
        const int x1 = static_cast<int>(std::ceil((x + w + viewport.x) * sx)), y1 = static_cast<int>(std::ceil((y + hh + viewport.y) * sy));
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    };
    // Limits drawing to the viewport, so a sprite reaching past the edge does not spill onto the
    // letterbox bars.
    SDL_Rect clip = toPixels(0, 0, viewport.w, viewport.h);
    if (m_Clipping) {
        const SDL_Rect own = toPixels(m_ClipPixels[0], m_ClipPixels[1], m_ClipPixels[2], m_ClipPixels[3]);
        if (!SDL_IntersectRect(&clip, &own, &clip)) return true;
    }
    TurnedBlit::Draw(page->second, target, clip, quad);
    ++m_DrawCalls;
    return true;
}

void SdlCanvas::Draw(const DrawList& list) {
    ++m_Frame;
    m_DrawCalls = 0;
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Clipping = false;
    // A first clear over the whole screen is the screen's clear (one fill instead of two).
    const bool screenCleared = ClearsScreen(m_Renderer, list);
    // Without a full-screen clear the background is black, which is also what the bars show.
    const SDL_Color background = screenCleared ? ToSdl(list.items.front().color) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(m_Renderer);
    const float h = static_cast<float>(list.screenHeight);
    m_BatchTexture = nullptr;
    // Matches no blend mode, so the first batched item always sets the texture and blend mode.
    m_BatchBlend = -1;

    for (const DrawItem& item : list.items) {
        if (screenCleared && &item == &list.items.front()) continue;
        // A clear ignores its own clip fields and switches off the clip left by the item before
        // it.
        if (item.kind != DrawKind::Clear) SetClip(item, list.screenHeight);
        switch (item.kind) {
            case DrawKind::Clear: {
                Flush();
                if (m_Clipping) {
                    SDL_RenderSetClipRect(m_Renderer, nullptr);
                    m_Clipping = false;
                }
                SDL_Color c = ToSdl(item.color);
                // The fill replaces what is there instead of blending with it.
                SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, 255);
                SDL_FRect r{item.screenRect.x, h - item.screenRect.yMax(), item.screenRect.width, item.screenRect.height};
                SDL_RenderFillRectF(m_Renderer, &r);
                break;
            }
            case DrawKind::Text:
                // Text is drawn at once, so the sprites listed before it have to go out first to
                // stay beneath it.
                Flush();
                DrawText(item, list.screenHeight);
                break;
            default: {
                if (item.vertexCount == 0) break;
                if (m_Software && DrawTurned(list, item)) break;
                SDL_Texture* tex = item.image ? ImageTexture(item.image.get()) : PageTexture(item.sprite, item.effect);
                int blend = static_cast<int>(ToSdl(item.blend));
                if (tex != m_BatchTexture || blend != m_BatchBlend) {
                    Flush();
                    m_BatchTexture = tex;
                    m_BatchBlend = blend;
                }
                // An item's indices count from its own first vertex; with 4 vertices already in
                // the batch, its 0, 1, 2 become 4, 5, 6.
                int base = static_cast<int>(m_Verts->size());
                for (int i = 0; i < item.vertexCount; ++i) {
                    const DrawVertex& v = list.vertices[static_cast<size_t>(item.firstVertex + i)];
                    float x = v.position.x, y = h - v.position.y;
                    if (m_Snap) {
                        x = std::round(x);
                        y = std::round(y);
                    }
                    m_Verts->push_back(SDL_Vertex{SDL_FPoint{x, y}, ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}});
                }
                // Without indices, each three vertices in a row form a triangle. They still need
                // indices here, because the batch may hold indexed items too.
                if (item.indexCount > 0) {
                    for (int i = 0; i < item.indexCount; ++i) {
                        m_Indices.push_back(base + list.indices[static_cast<size_t>(item.firstIndex + i)]);
                    }
                } else {
                    for (int i = 0; i < item.vertexCount; ++i) m_Indices.push_back(base + i);
                }
                break;
            }
        }
    }
    Flush();
    if (m_Clipping) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        m_Clipping = false;
    }

    // Drop pictures and texts not drawn for a while.
    for (auto it = m_Images.begin(); it != m_Images.end();) {
        // An entry last used in frame 10 survives frame 310 and goes in frame 311.
        if (m_Frame - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_Images.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the last Flush and DrawText, so no texture destroyed here is still waiting to be
    // drawn.
    for (auto it = m_Texts.begin(); it != m_Texts.end();) {
        if (m_Frame - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = m_Texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
