/*
 * Turns the rows of a JSON resource into panel templates and registers them with the panel
 * manager. Load makes the component a row names, adds its sprite renderer, then the parts of its
 * kind, an optional touch box and the registry entry. A row that fails does not stop the rest; a
 * last pass over the PanelType entries finds kinds left without a template, and either case makes
 * the result false.
 */
#include "pieces/PanelTemplates.h"

#include <algorithm>

#include "match/MatchDefine.h"
#include "pieces/BottleCagePanel.h"
#include "pieces/BreadPanel.h"
#include "pieces/CakePanel.h"
#include "pieces/ConveyerBeltPanel.h"
#include "pieces/CrackerPanel.h"
#include "pieces/CreatorEmptyPanel.h"
#include "pieces/CreatorPanel.h"
#include "pieces/DefaultPanel.h"
#include "pieces/EmptyPanel.h"
#include "pieces/FixedPanel.h"
#include "pieces/FoodArvPanel.h"
#include "pieces/GlimmetTreePanel.h"
#include "pieces/IceCagePanel.h"
#include "pieces/IceCreamCreatorPanel.h"
#include "pieces/IceCreamPanel.h"
#include "pieces/JamPanel.h"
#include "pieces/LollyCagePanel.h"
#include "pieces/MagicColorPanel.h"
#include "pieces/PanelManager.h"
#include "pieces/RingPanel.h"
#include "pieces/S_TreePanel.h"
#include "pieces/StelePanel.h"
#include "pieces/SteleHidePanel.h"
#include "pieces/TemplateRows.h"
#include "pieces/WaferPanel.h"
#include "pieces/WarpInPanel.h"
#include "pieces/WarpOutPanel.h"
#include "pieces/panels/PanelParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Collider2D.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Pairs the class names a row may give as its component with the C++ classes to build; a new panel
// class needs an entry here before data can name it. The table is built on the first call and then
// shared.
const ComponentClasses<Panel>& Classes() {
    static const ComponentClasses<Panel> classes = {
        ComponentClass<DefaultPanel, Panel>("DefaultPanel"),
        ComponentClass<EmptyPanel, Panel>("EmptyPanel"),
        ComponentClass<CreatorEmptyPanel, Panel>("CreatorEmptyPanel"),
        ComponentClass<StelePanel, Panel>("StelePanel"),
        ComponentClass<SteleHidePanel, Panel>("SteleHidePanel"),
        ComponentClass<WaferPanel, Panel>("WaferPanel"),
        ComponentClass<JamPanel, Panel>("JamPanel"),
        ComponentClass<GlimmetTreePanel, Panel>("GlimmetTreePanel"),
        ComponentClass<RingPanel, Panel>("RingPanel"),
        ComponentClass<MagicColorPanel, Panel>("MagicColorPanel"),
        ComponentClass<S_TreePanel, Panel>("S_TreePanel"),
        ComponentClass<CrackerPanel, Panel>("CrackerPanel"),
        ComponentClass<CakePanel, Panel>("CakePanel"),
        ComponentClass<ConveyerBeltPanel, Panel>("ConveyerBeltPanel"),
        ComponentClass<IceCreamPanel, Panel>("IceCreamPanel"),
        ComponentClass<IceCreamCreatorPanel, Panel>("IceCreamCreatorPanel"),
        ComponentClass<BreadPanel, Panel>("BreadPanel"),
        ComponentClass<FixedPanel, Panel>("FixedPanel"),
        ComponentClass<LollyCagePanel, Panel>("LollyCagePanel"),
        ComponentClass<IceCagePanel, Panel>("IceCagePanel"),
        ComponentClass<BottleCagePanel, Panel>("BottleCagePanel"),
        ComponentClass<CreatorPanel, Panel>("CreatorPanel"),
        ComponentClass<WarpInPanel, Panel>("WarpInPanel"),
        ComponentClass<WarpOutPanel, Panel>("WarpOutPanel"),
        ComponentClass<FoodArvPanel, Panel>("FoodArvPanel"),
    };
    return classes;
}

engine::SpriteRenderer* AddRenderer(engine::GameObject* parent, const std::string& name, const std::string& sprite) {
    auto* renderer = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    // An empty or unknown sprite name still gives a renderer, only with no picture assigned.
    if (!sprite.empty() && engine::SpriteAtlas::Exists(sprite)) renderer->sprite = engine::SpriteAtlas::Find(sprite);
    return renderer;
}

const std::string kWho = "PanelTemplates";

}  // namespace

std::vector<PanelTemplateRow> PanelTemplates::ReadRows(const std::string& resource) {
    return ReadRowFields<PanelTemplateRow>(resource, kWho);
}

bool PanelTemplates::Load(PanelManager& manager, engine::GameObject* holder, const std::string& resource) {
    bool complete = true;
    for (const auto& entry : *ReadTemplateRows<PanelTemplateRow>(resource, kWho)) {
        const PanelTemplateRow& row = entry.row;
        Panel* panel = MakeTemplate(Classes(), entry, "Panel_" + std::string(engine::EnumName(row.kind)), holder, kWho);
        if (panel == nullptr) {
            // The failure is remembered and the loop goes on, so one bad row does not cost the
            // kinds after it their templates.
            complete = false;
            continue;
        }
        engine::GameObject* go = panel->gameObject();
        AddRenderer(go, "Sprite", panel->List_Sprite.empty() ? std::string() : panel->List_Sprite.front());
        // The cast gives null for other classes, so only a food exit gets the Light child.
        if (auto* food = dynamic_cast<FoodArvPanel*>(panel)) food->LightSprite = AddRenderer(go, "Light", row.lightSprite);
        // The set-up hook finds the picture's renderer before the kind's own parts exist.
        panel->m_SpriteRender = go->transform()->Find("Sprite")->gameObject()->GetComponent<engine::SpriteRenderer>();
        PanelParts::Build(*panel, entry.data);
        if (row.touch) {
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            // The box has the size of one cell, so the layer can catch a press over the cell's
            // whole area; rows without touch get no collider at this step.
            box->size = {MatchDefine::BoardWidth, MatchDefine::BoardHeight};
        }
        // Two rows of the same kind, or a second load into the same manager, add the kind to the
        // hide list only once.
        if (row.HideDefaultPanel && std::find(manager.HideDefaultPanel.begin(), manager.HideDefaultPanel.end(),
                                              row.kind) == manager.HideDefaultPanel.end()) {
            manager.HideDefaultPanel.push_back(row.kind);
        }
        // Unlike the hide list, the registry takes a repeated kind twice; lookups by kind then use
        // the earlier row.
        manager.List_Panel.push_back({row.kind, go});
    }
    // Checks the registry rather than the rows read, so a kind whose only row failed above is
    // logged here too, and one registered by an earlier load passes.
    for (const auto& kind : engine::EnumEntries<PanelType>()) {
        if (manager.GetPanelInfo(kind.value) == nullptr) {
            engine::Log::Error(kWho + ": no template row for panel kind " + std::string(kind.name) + " in " + resource);
            complete = false;
        }
    }
    return complete;
}
