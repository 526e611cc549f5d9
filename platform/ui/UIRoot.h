// UIRoot: the top of a UI tree. It scales the tree so that its virtual pixels fill the
// screen of the camera that draws it: the game is laid out for manualWidth x manualHeight
// (720 x 1280, portrait). Normally the root fits the width (720 virtual pixels across,
// however tall the screen); on screens whose aspect (width / height) is one of
// fitHeightAspects it fits the height instead (1280 virtual pixels from bottom to top), so
// a wide window does not cut the layout off. adaptiveSize, when above zero, overrides both:
// the root then shows 2 / adaptiveSize virtual pixels from bottom to top (the tall-screen
// setting of the title screen).
//
// The root also moves to the camera's x and y, so the tree's origin is the screen's
// centre. Scale and place are refreshed in the UI's layout pass every frame
// (UISystem.h) and by UpdateScale.
#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Camera;
class GameObject;

class UIRoot final : public Component {
public:
    int manualWidth = 720;
    int manualHeight = 1280;
    // Aspect ratios (width / height) that fit the height: 4:3, 3:4 and 3:2 by default.
    std::vector<float> fitHeightAspects = {4.0f / 3.0f, 3.0f / 4.0f, 3.0f / 2.0f};
    float aspectTolerance = 0.01f;
    float adaptiveSize = 0.0f;

    // The camera that draws the root's layer (the one of highest depth); null without one.
    Camera* camera() const;
    bool fitsHeight() const;
    // The screen's size in virtual pixels.
    float activeHeight() const;
    float activeWidth() const;
    // World units per virtual pixel.
    float unitScale() const;

    void UpdateScale();

    // The root above (or on) an object, null when it has none.
    static UIRoot* Of(const GameObject* go);
    static std::vector<UIRoot*> all();
    // The same list without a copy, for a pass that enables and disables nothing.
    static const std::vector<UIRoot*>& enabledView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The same figures for a camera already looked up (the layout pass looks it up once).
    float AspectFor(const Camera* cam) const;
    bool FitsAspect(float aspect) const;
    bool FitsHeightFor(const Camera* cam) const;
    float ActiveHeightFor(const Camera* cam) const;
    float UnitScaleFor(const Camera* cam) const;
};

}  // namespace engine
