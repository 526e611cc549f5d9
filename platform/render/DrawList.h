// The draw list: what one frame drew, in drawing order, in screen pixels.
//
// The render phase turns every visible renderer into draw items (cameras by depth; inside
// a camera by sorting order, then z, larger z first so that smaller z ends in front). The
// SDL canvas draws the list; without a window the list is only kept, so tests and the
// headless backend check what was drawn, where, in which colour and order, without SDL.
//
// Screen pixels are logical pixels of the game's screen (720 x 1280 by default) with the
// engine's screen convention: origin at the bottom-left corner, y growing upwards (the
// same as Camera::WorldToScreenPoint and pointer positions). The SDL canvas flips y.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Sprite;
class Texture2D;

enum class BlendMode { Alpha = 0, Additive = 1 };
// Image: a quad textured with a picture made by code (DrawItem::image), such as a movie frame.
enum class DrawKind { Clear = 0, Sprite = 1, Mesh = 2, Line = 3, Text = 4, Image = 5 };
enum class TextAlign { Left = 0, Center = 1, Right = 2 };
// How a sprite's texels are drawn: as they are, grey (luminance), or brightened.
enum class SpriteEffect { None = 0, Grey = 1, Bright = 2 };

struct DrawVertex {
    Vector2 position;  // screen pixels
    Color color;
    Vector2 uv;        // 0..1 on the sprite's atlas page
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    std::string object;              // the drawn GameObject's name
    const Sprite* sprite = nullptr;  // null: untextured (plain colour)
    // Image items: the picture, kept alive by the list; UVs run 0..1 from its top-left.
    std::shared_ptr<const Texture2D> image;
    int camera = 0;                  // index of the camera in this frame's drawing order
    int sortingOrder = 0;
    float z = 0.0f;                  // world z of the renderer
    BlendMode blend = BlendMode::Alpha;
    SpriteEffect effect = SpriteEffect::None;
    Color color = Color::white();    // the renderer's tint (vertices carry the same)
    // When set, nothing of the item is drawn outside clipRect (screen pixels). Geometry
    // that a UI panel clips itself never needs it; text does.
    bool clipped = false;
    Rect clipRect;
    Rect screenRect;                 // bounds of the vertices in screen pixels
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    // Text items: drawn by the canvas from these, centred on anchor by align.
    std::string text;
    float fontPixels = 0.0f;
    Color outlineColor = Color::clear();
    float outlinePixels = 0.0f;
    bool bold = false;
    std::string font;                // a font file (Fonts::Resolve); empty: the Noto face for the text
    TextAlign align = TextAlign::Center;
    Vector2 anchor;                  // screen pixels; the text's vertical centre

    const std::string& SpriteName() const;
};

class DrawList {
public:
    std::int64_t frame = 0;
    int screenWidth = 0, screenHeight = 0;
    std::vector<DrawItem> items;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // relative to the item's firstVertex

    void Clear();
    DrawItem& Add(DrawKind kind);
    // Appends a vertex to the last item and grows its bounds.
    void AddVertex(const Vector2& position, const Color& color, const Vector2& uv);
    void AddIndex(int index);

    // Queries for tests and tools.
    std::vector<const DrawItem*> WithSprite(const std::string& spriteName) const;
    const DrawItem* FirstWithSprite(const std::string& spriteName) const;
    std::vector<const DrawItem*> OfObject(const std::string& objectName) const;
    const DrawItem* FirstOfObject(const std::string& objectName) const;
    // Index of the first item of that object in drawing order, -1 when none.
    int IndexOfObject(const std::string& objectName) const;
    // The last drawn (topmost) item whose bounds contain the screen point, or null.
    const DrawItem* TopmostAt(const Vector2& screenPoint) const;
    int CountOf(DrawKind kind) const;
};

}  // namespace engine
