// UITree: the widget tree as text and widget look-ups by path, for scripted checks and
// tools: the scenario runner prints the tree and taps widgets by path with it.
//
// Dump writes one line per object of the subtree, indented two spaces a level:
//   Pause shown visible at=(662,1218) size=88x88 sprite=ui_icon_pause button
//   MoveLabel shown visible at=(560,1190) size=46x55 text="20"
// "shown" / "hidden" is the object's own active flag, "visible" / "-" whether its widget
// reached the screen in the last frame; at= is the screen point (pixels, origin
// bottom-left) of the object's position, size= the widget's size in virtual pixels.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

class UITree {
public:
    static std::string Dump(const GameObject* root);
    // The root-based path of an object ("UI_ThreeMatch/Top/Pause").
    static std::string PathOf(const GameObject* go);
    // The screen point of the middle of the object's widget (its position without one),
    // through the camera that draws it; false when no camera does.
    static bool ScreenPoint(const GameObject* go, Vector2& out);
};

}  // namespace engine
