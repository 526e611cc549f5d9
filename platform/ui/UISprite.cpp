/*
 * Turns a sprite name into textured quads sized to the widget's rectangle. The name is resolved
 * lazily: sprite() keeps its result until the atlas generation changes or SetSpriteName marks it
 * stale. OnDraw then builds one quad, or up to nine for a bordered sprite, in a vertex buffer
 * reused between draws and hands them to the draw context.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>

#include "platform/render/SpriteAtlas.h"

namespace engine {

void UISprite::SetSpriteName(const std::string& name) {
    if (name == m_SpriteName && m_Generation == SpriteAtlas::Generation()) return;
    m_SpriteName = name;
    m_Generation = -1;
}

const Sprite* UISprite::sprite() const {
    if (m_Generation != SpriteAtlas::Generation()) {
        m_Generation = SpriteAtlas::Generation();
        // A null result is kept too, so a missing name is not searched for again until the
        // generation changes.
        m_Sprite = m_SpriteName.empty() ? nullptr : SpriteAtlas::Find(m_SpriteName);
    }
    return m_Sprite;
}

void UISprite::MakePixelPerfect() {
    if (const Sprite* s = sprite()) SetDimensions(s->width, s->height);
}

void UISprite::OnDraw(UIDrawContext& ctx) const {
    const Sprite* s = sprite();
    if (s == nullptr || width() <= 0 || height() <= 0) return;
    const Rect r = localRect();
    Color c = color();
    if (isGray) {
        // The tint goes grey with the texels.
        const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Color(l, l, l, c.a);
    }
    m_Verts.clear();
    // Rectangle and texture coordinates are cut by the same fraction, so the picture is cropped,
    // not squeezed. At width 200 and fill 0.25, the quad spans the left 50 units with u 0..0.25;
    // inverted, the right 50 with u 0.75..1.
    if (type == UISpriteType::Filled) {
        const float f = fillAmount();
        if (f <= 0.0f) return;
        float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
        float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
        if (fillDirection == UIFillDirection::Horizontal) {
            if (invert) {
                x0 = x1 - r.width * f;
                u0 = 1.0f - f;
            } else {
                x1 = x0 + r.width * f;
                u1 = f;
            }
        } else if (invert) {
            y0 = y1 - r.height * f;
            v0 = 1.0f - f;
        } else {
            y1 = y0 + r.height * f;
            v1 = f;
        }
        AddQuad(m_Verts, x0, y0, x1, y1, u0, v0, u1, v1, c);
    } else if (type == UISpriteType::Sliced &&
               (s->borderLeft | s->borderRight | s->borderTop | s->borderBottom) != 0) {
        // Borders keep their pixel size unless the widget is too small for them.
        float bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
        float bb = static_cast<float>(s->borderBottom), bt = static_cast<float>(s->borderTop);
        // Opposite borders shrink by one factor so they never overlap: 20 + 20 in a width of 30
        // gives k = 0.75 and 15 each, leaving no middle.
        if (bl + br > r.width && bl + br > 0.0f) {
            const float k = r.width / (bl + br);
            bl *= k;
            br *= k;
        }
        if (bb + bt > r.height && bb + bt > 0.0f) {
            const float k = r.height / (bb + bt);
            bb *= k;
            bt *= k;
        }
        const float sw = static_cast<float>(s->width), sh = static_cast<float>(s->height);
        const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
        // Taken from the unscaled borders, so a shrunken border still shows its whole strip of the
        // picture.
        const float us[4] = {0.0f, s->borderLeft / sw, 1.0f - s->borderRight / sw, 1.0f};
        const float vs[4] = {0.0f, s->borderBottom / sh, 1.0f - s->borderTop / sh, 1.0f};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Skips cells without area, such as a missing border or a middle squeezed to
                // nothing.
                if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
                AddQuad(m_Verts, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], c);
            }
        }
    } else {
        // Also reached by a Sliced sprite that has no borders.
        AddQuad(m_Verts, r.xMin(), r.yMin(), r.xMax(), r.yMax(), 0.0f, 0.0f, 1.0f, 1.0f, c);
    }
    ctx.Quads(*this, m_Verts, s, effect());
}

}  // namespace engine
