/*
 * Adds the extra child objects of a layer kind to a freshly made panel and stores them in the
 * panel's own fields. Build tests the panel's real type and passes it, with its row of settings,
 * to the matching builder; a kind that matches none gets no parts. The builders read the row
 * through Text and Texts and make the children through Part and Mask, so a bad text or list is
 * logged with the panel's name and the part is still built.
 */
#include "pieces/panels/PanelParts.h"

#include <string>
#include <vector>

#include "pieces/ConveyerBeltPanel.h"
#include "pieces/CreatorPanel.h"
#include "pieces/EmptyPanel.h"
#include "pieces/GlimmetTreePanel.h"
#include "pieces/MagicColorPanel.h"
#include "pieces/Panel.h"
#include "pieces/RingPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/DepthMask.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/SpriteAnimation.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// 0.36, the way from a cell's centre to its edge, and so on each axis from the tree's own cell to
// the middle of its block.
constexpr float kHalf = PanelParts::CellPitch * 0.5f;
// How far behind a mask it still hides: the pieces' own depth band.
constexpr float kMaskReach = 0.1f;

std::string Who(const Panel& panel) { return "PanelTemplates: the row of " + panel.gameObject()->name(); }

// A missing or null value gives an empty text without a log line; only a value of another type is
// logged.
std::string Text(const Panel& panel, const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return {};
    if (!it->is_string()) {
        engine::Log::Error(Who(panel) + ": \"" + key + "\" is no text");
        return {};
    }
    return it->get<std::string>();
}

// Works entry by entry: a list of two names and a number logs the number and returns the two names
// in their order.
std::vector<std::string> Texts(const Panel& panel, const nlohmann::json& row, const char* key) {
    std::vector<std::string> out;
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return out;
    if (!it->is_array()) {
        engine::Log::Error(Who(panel) + ": \"" + key + "\" is no list");
        return out;
    }
    for (const auto& entry : *it) {
        if (entry.is_string()) out.push_back(entry.get<std::string>());
        else engine::Log::Error(Who(panel) + ": \"" + key + "\" holds something other than a sprite name");
    }
    return out;
}

engine::SpriteRenderer* Part(GameObject* parent, const std::string& name, const std::string& sprite, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    // An empty or unknown name leaves the renderer without a sprite and logs nothing, so the
    // caller still gets a part to store.
    if (!sprite.empty() && engine::SpriteAtlas::Exists(sprite)) renderer->sprite = engine::SpriteAtlas::Find(sprite);
    return renderer;
}

engine::DepthMask* Mask(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* mask = go->AddComponent<engine::DepthMask>();
    mask->size = {PanelParts::CellPitch, PanelParts::CellPitch};
    mask->reach = kMaskReach;
    return mask;
}

// Parts hung here move and turn with the picture; a panel without a renderer takes them on its own
// object.
GameObject* SpriteChild(Panel& panel) {
    engine::SpriteRenderer* sprite = panel.m_SpriteRender.get();
    return sprite != nullptr ? sprite->gameObject() : panel.gameObject();
}

void BuildHole(EmptyPanel& hole, const nlohmann::json& row) {
    engine::DepthMask* mask = Mask(hole.gameObject(), "Mask");
    const auto it = row.find("maskDepth");
    // Without a number in the row the mask keeps the default depth of its component.
    if (it != row.end() && it->is_number()) mask->depth = it->get<float>();
    hole.m_Mask = mask;
}

void BuildRing(RingPanel& ring, const nlohmann::json& row) {
    std::vector<std::string>* lists[] = {&ring.List_IdleAnimSprite_1, &ring.List_IdleAnimSprite_2,
                                         &ring.List_IdleAnimSprite_3, &ring.List_IdleAnimSprite_4,
                                         &ring.List_IdleAnimSprite_5, &ring.List_IdleAnimSprite_6};
    for (int i = 0; i < 6; ++i) {
        // Keys count from 1 and lists from 0: i = 2 reads List_IdleAnimSprite_3 into lists[2], so
        // the order of lists must follow the key numbers.
        const std::string key = "List_IdleAnimSprite_" + std::to_string(i + 1);
        *lists[i] = Texts(ring, row, key.c_str());
    }
    const Vector3 at[] = {{-0.2f, 0.19f, -0.01f}, {0.21f, 0.06f, -0.01f}, {-0.04f, -0.22f, -0.01f}};
    engine::Ref<engine::SpriteAnimation>* anims[] = {&ring.SpriteAnim1, &ring.SpriteAnim2, &ring.SpriteAnim3};
    for (int i = 0; i < 3; ++i) {
        // A spark starts without a sprite; the ring keeps only its animator, not the renderer.
        engine::SpriteRenderer* spark = Part(ring.gameObject(), "Spark" + std::to_string(i + 1), "", at[i]);
        *anims[i] = spark->gameObject()->AddComponent<engine::SpriteAnimation>();
    }
}

void BuildBelt(ConveyerBeltPanel& belt, const nlohmann::json& row) {
    GameObject* sprite = SpriteChild(belt);
    const std::string arrow = Text(belt, row, "arrowSprite");
    belt.m_Active_1_1 = Part(sprite, "Active_1_1", arrow, {-0.18f, 0.0f, -0.01f});
    belt.m_Active_1_2 = Part(sprite, "Active_1_2", arrow, {0.18f, 0.0f, -0.01f});
    belt.CornerArrowSprite = Text(belt, row, "cornerArrowSprite");
    belt.CornerArrowMirroredSprite = Text(belt, row, "cornerArrowMirroredSprite");
    // The corner arrow starts with the unmirrored sprite; both names stay on the belt, so the
    // picture can be changed later.
    belt.m_Active_2_1 = Part(sprite, "Active_2_1", belt.CornerArrowSprite, {0.0f, 0.0f, -0.01f});
    // Mask and Glow hang on the belt itself, so where the picture has an object of its own,
    // turning that object leaves them in place.
    belt.m_Mask = Mask(belt.gameObject(), "Mask")->gameObject();
    belt.m_Particle = Part(belt.gameObject(), "Glow", Text(belt, row, "glowSprite"), Vector3::zero())->gameObject();
}

void BuildTree(GlimmetTreePanel& tree, const nlohmann::json& row) {
    // The tree stands on its top-left cell and covers the block to the right and below.
    const Vector3 centre(kHalf, -kHalf, 0.0f);
    SpriteChild(tree)->transform()->localPosition = centre;
    const std::string glimmet = Text(tree, row, "glimmetSprite");
    const Vector3 at[] = {{-0.2f, 0.22f, -0.05f}, {0.2f, 0.22f, -0.05f}, {-0.22f, -0.08f, -0.05f}, {0.22f, -0.08f, -0.05f}};
    for (int i = 0; i < GlimmetTreePanel::GlimmetMax; ++i) {
        // The glimmets hang on the tree and not on its shifted picture, so centre is added: the
        // first stands at (0.16, -0.14). The array at holds four places, so GlimmetMax must not
        // exceed 4.
        tree.m_ListGlimmet.emplace_back(Part(tree.gameObject(), "Glimmet" + std::to_string(i), glimmet, centre + at[i]));
    }
}
}  // namespace

// Run this once per panel: a second call would add a second set of children, and a tree would also
// append to m_ListGlimmet again.
void PanelParts::Build(Panel& panel, const nlohmann::json& row) {
    if (auto* hole = dynamic_cast<EmptyPanel*>(&panel)) BuildHole(*hole, row);
    if (auto* ring = dynamic_cast<RingPanel*>(&panel)) BuildRing(*ring, row);
    if (auto* floor = dynamic_cast<MagicColorPanel*>(&panel)) {
        floor->pointSprite = Part(floor->gameObject(), "Pointer", Text(panel, row, "pointerSprite"), {0.0f, 0.0f, -0.01f});
    }
    if (auto* belt = dynamic_cast<ConveyerBeltPanel*>(&panel)) BuildBelt(*belt, row);
    if (auto* tree = dynamic_cast<GlimmetTreePanel*>(&panel)) BuildTree(*tree, row);
    if (auto* creator = dynamic_cast<CreatorPanel*>(&panel)) {
        creator->sr_handle = Part(creator->gameObject(), "Handle", Text(panel, row, "handleSprite"), {0.0f, 0.1f, -0.01f});
    }
}
