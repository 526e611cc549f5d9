// SpriteRenderer: draws one sprite at its object's transform (position, rotation about z,
// scale), tinted by color (alpha included), flipped when asked. The sprite's pivot sits on
// the object's position; its size in world units is the sprite's pixels divided by its
// atlas's pixels per unit, times the object's scale.
//
//   auto* sr = go->AddComponent<SpriteRenderer>();
//   sr->sprite = SpriteAtlas::Find("item_01");
//   sr->color = Color(1, 1, 1, 0.5f);
//   sr->blendMode = BlendMode::Additive;
#pragma once
#include <string>

#include "platform/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite of that name from the atlases (null and logged when missing).
    void SetSprite(const std::string& name);
    // The world-space corners of the drawn quad (counter-clockwise from the bottom-left);
    // false without a sprite.
    bool WorldCorners(Vector3 corners[4]) const;
    // Axis-aligned world bounds of the drawn quad (empty without a sprite).
    Rect bounds() const;

protected:
    void Emit(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
