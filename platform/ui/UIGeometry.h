// What a widget draws, in the widget's own space (virtual pixels, before its transform):
// quads of four vertices, counter-clockwise from the bottom-left, each with a texture
// coordinate on its sprite (0..1 from the sprite's bottom-left) and a colour. The panel
// (UIPanel) turns them into the frame's draw items: it moves them to the screen, clips
// them to its soft rectangle and multiplies in the widget's final alpha.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

struct Sprite;
class Renderer;
class UIRendererWidget;
class UIWidget;

struct UIVertex {
    Vector2 pos;
    Vector2 uv;
    Color color = Color::white();
};

// One line of a label's text, placed by the panel like a quad's corner.
struct UITextLine {
    std::string text;
    Vector2 anchor;  // widget space: the line's vertical centre at its left, centre or right edge
    TextAlign align = TextAlign::Center;
    float fontSize = 0.0f;  // virtual pixels
    Color color = Color::white();
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;  // virtual pixels
    bool bold = false;
    std::string fontFile;
    float width = 0.0f;  // measured, virtual pixels (for the draw item's bounds)
};

// The drawing interface the panel hands to each widget.
class UIDrawContext {
public:
    virtual ~UIDrawContext() = default;
    // Quads (4 vertices each) of one sprite (null: plain colour).
    virtual void Quads(const UIWidget& widget, const std::vector<UIVertex>& vertices, const Sprite* sprite,
                       SpriteEffect effect) = 0;
    virtual void Text(const UIWidget& widget, const UITextLine& line) = 0;
    // What a world renderer draws, in the widget's place among the panel's widgets.
    virtual void Hosted(const UIRendererWidget& widget, const Renderer& renderer) {}
};

// Appends the quad (x0, y0)-(x1, y1) with texture rectangle (u0, v0)-(u1, v1).
inline void AddQuad(std::vector<UIVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                    float v1, const Color& color) {
    out.push_back({{x0, y0}, {u0, v0}, color});
    out.push_back({{x1, y0}, {u1, v0}, color});
    out.push_back({{x1, y1}, {u1, v1}, color});
    out.push_back({{x0, y1}, {u0, v1}, color});
}

}  // namespace engine
