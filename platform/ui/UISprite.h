// UISprite: a picture from the sprite atlases (platform/render/SpriteAtlas.h), by name, at
// any size. Simple sprites stretch whole; sliced sprites keep their nine-slice borders (the
// atlas's "borders") and stretch the middle, for frames, panels and buttons of any size;
// filled sprites show only a part of the picture, fillAmount 0..1 of it, from the left
// (horizontal) or from the bottom (vertical), or from the other end when inverted: the
// score gauge and the loading bar.
//
//   auto* s = go->AddComponent<engine::UISprite>();
//   s->SetSpriteName("ui_gauge_fill");
//   s->type = engine::UISpriteType::Filled;
//   s->SetFillAmount(0.4f);
//   s->MakePixelPerfect();   // the sprite's own pixel size
//   s->GrayScale(true);      // drawn grey; grey wins over Bright(true)
//
// A name no atlas has draws nothing (the atlas logs it once).
#pragma once
#include <string>

#include "platform/ui/UIWidget.h"

namespace engine {

struct Sprite;

enum class UISpriteType { Simple = 0, Sliced = 1, Filled = 2 };
enum class UIFillDirection { Horizontal = 0, Vertical = 1 };

class UISprite : public UIWidget {
public:
    UISpriteType type = UISpriteType::Simple;
    UIFillDirection fillDirection = UIFillDirection::Horizontal;
    bool invert = false;
    bool isGray = false;
    bool isBright = false;

    const std::string& spriteName() const { return m_SpriteName; }
    void SetSpriteName(const std::string& name);
    // The sprite drawn now (null without one).
    const Sprite* sprite() const;

    float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { m_FillAmount = Mathf::Clamp01(amount); }

    void GrayScale(bool gray) { isGray = gray; }
    void Bright(bool bright) { isBright = bright; }
    SpriteEffect effect() const {
        return isGray ? SpriteEffect::Grey : isBright ? SpriteEffect::Bright : SpriteEffect::None;
    }

    // The sprite's own size in pixels.
    void MakePixelPerfect() override;
    void OnDraw(UIDrawContext& ctx) const override;

private:
    std::string m_SpriteName;
    float m_FillAmount = 1.0f;
    mutable const Sprite* m_Sprite = nullptr;
    mutable int m_Generation = -1;
    mutable std::vector<UIVertex> m_Verts;
};

}  // namespace engine
