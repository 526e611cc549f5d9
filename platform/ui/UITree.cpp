/*
 * Reads the object tree without changing it: one walk down the children prints a line per object,
 * one walk up the parents joins their names into a path, and a camera look-up turns an object into
 * a screen point. Dump and ScreenPoint both ask UISystem::CameraFor for the camera, but Dump
 * projects the transform's position and ScreenPoint the middle of the widget, so their points
 * differ when the pivot is off centre.
 */
#include "platform/ui/UITree.h"

#include <cmath>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {

void DumpNode(const GameObject* go, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << go->name() << (go->activeSelf() ? " shown" : " hidden");
    const UIWidget* w = go->GetComponent<UIWidget>();
    // An object without a widget gets "-" too; size=, printed for widgets only, tells the two
    // cases apart.
    out << (w != nullptr && w->isVisible() ? " visible" : " -");
    if (const Camera* cam = UISystem::CameraFor(go)) {
        const Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
        out << " at=(" << std::lround(s.x) << "," << std::lround(s.y) << ")";
    }
    if (w != nullptr) out << " size=" << w->width() << "x" << w->height();
    if (const auto* label = dynamic_cast<const UILabel*>(w)) out << " text=\"" << label->text() << "\"";
    if (const auto* sprite = dynamic_cast<const UISprite*>(w)) {
        out << " sprite=" << (sprite->spriteName().empty() ? "-" : sprite->spriteName());
        if (sprite->type == UISpriteType::Filled) out << " fill=" << std::lround(sprite->fillAmount() * 100) << "%";
        if (sprite->isGray) out << " grey";
    }
    if (const auto* b = go->GetComponent<UIButton>()) out << (b->isEnabled() ? " button" : " button(disabled)");
    if (const auto* t = go->GetComponent<UIToggle>()) out << (t->value() ? " toggle(on)" : " toggle(off)");
    out << "\n";
    for (const Transform* child : go->transform()->children()) DumpNode(child->gameObject(), depth + 1, out);
}

}  // namespace

std::string UITree::Dump(const GameObject* root) {
    std::ostringstream out;
    if (root != nullptr) DumpNode(root, 0, out);
    return out.str();
}

std::string UITree::PathOf(const GameObject* go) {
    std::string path;
    // Each parent goes in front: "Pause", then "Top/Pause", then "UI/Top/Pause"; a null object
    // gives an empty path.
    for (const GameObject* p = go; p != nullptr; p = p->parent()) path = path.empty() ? p->name() : p->name() + "/" + path;
    return path;
}

bool UITree::ScreenPoint(const GameObject* go, Vector2& out) {
    const Camera* cam = UISystem::CameraFor(go);
    if (cam == nullptr) return false;
    Vector3 world = go->transform()->position();
    if (const UIWidget* w = go->GetComponent<UIWidget>()) {
        Vector3 c[4];
        w->GetWorldCorners(c);
        // The middle of the diagonal holds under any turn or scale: an unscaled 200x80 TopLeft
        // widget spans (0,-80) to (200,0), so its middle is (100,-40) from the pivot.
        world = (c[0] + c[2]) * 0.5f;
    }
    const Vector3 s = cam->WorldToScreenPoint(world);
    out = Vector2(s.x, s.y);
    return true;
}

}  // namespace engine
