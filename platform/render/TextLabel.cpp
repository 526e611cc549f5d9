/*
 * Sizes a line of text and queues it as one draw item. Both methods get pixels as font size times
 * absolute y scale times pixels per unit, so a vertically mirrored object keeps a positive size.
 */
#include "platform/render/TextLabel.h"

#include "platform/core/GameObject.h"
#include "platform/render/Fonts.h"

namespace engine {

Vector2 TextLabel::WorldSize(float pixelsPerUnit) const {
    float scale = std::fabs(transform()->lossyScale().y);
    float px = fontSize * scale * pixelsPerUnit;
    Vector2 size = Fonts::Measure(text, px, bold);
    return pixelsPerUnit > 0 ? size / pixelsPerUnit : Vector2{};
}

void TextLabel::Emit(DrawList& list, const RenderView& view) const {
    if (text.empty() || color.a <= 0.0f) return;
    float scale = std::fabs(transform()->lossyScale().y);
    float px = fontSize * scale * view.pixelsPerUnit;
    // Tested before an item is begun, so a label under one pixel high adds nothing to the list.
    if (px < 1.0f) return;
    Vector2 anchor = view.ToScreen(transform()->position());
    DrawItem& item = BeginItem(list, DrawKind::Text, view, nullptr, color);
    item.text = text;
    item.fontPixels = px;
    item.outlineColor = outlineColor;
    item.outlinePixels = outlineWidth * scale * view.pixelsPerUnit;
    item.bold = bold;
    item.align = alignment;
    item.anchor = anchor;
    // Bounds from the measured text (a line of the font's height when fonts are missing).
    Vector2 size = Fonts::Measure(text, px, bold);
    // The fallback width is half the height per byte of text: 5 bytes at 20 pixels give 50 x 20.
    if (size.y <= 0.0f) size = {px * 0.5f * static_cast<float>(text.size()), px};
    float x0 = alignment == TextAlign::Left ? anchor.x : alignment == TextAlign::Right ? anchor.x - size.x
                                                                                        : anchor.x - size.x * 0.5f;
    item.screenRect = Rect(x0, anchor.y - size.y * 0.5f, size.x, size.y);
}

}  // namespace engine
