// TextLabel: one line of text at its object's position, set in a Noto font (Fonts.h).
// fontSize is the line height in world units (scaled by the object's y scale), so a label
// keeps its size relative to the board whatever the window; outlineWidth (world units) draws
// a ring of outlineColor around the glyphs. alignment puts the position at the text's left
// edge, centre or right edge; vertically the position is the line's centre. Rotation is
// not applied to text.
#pragma once
#include <string>

#include "platform/render/Renderer.h"

namespace engine {

class TextLabel : public Renderer {
public:
    std::string text;
    float fontSize = 0.4f;
    Color color = Color::white();
    Color outlineColor = Color::clear();
    float outlineWidth = 0.0f;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    // The size of the text in world units for a camera of that many pixels per unit
    // (zero without fonts).
    Vector2 WorldSize(float pixelsPerUnit = 100.0f) const;

protected:
    void Emit(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
