/*
 * Builds the editor's palette from a JSON resource: a button per group, holding a list of entries
 * to select pieces, panels, drop directions and marks. Build checks the document's outer shape and
 * hands the groups to a Builder, which works through them in file order and keeps the current
 * group's list and name as state for the entry makers. Within a group the entries must exist
 * before the CompManager is added, since that step registers them. Bad data is logged and skipped
 * at the smallest level that still makes sense, so one wrong entry does not cost the rest of the
 * palette.
 */
#include "editor/EditorPalette.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "editor/Comp.h"
#include "editor/CompManager.h"
#include "pieces/ItemTemplates.h"
#include "pieces/Panel.h"
#include "pieces/PanelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

using engine::Log;
using Json = nlohmann::json;

namespace {

const engine::Color kRandomTint = engine::Color::FromBytes(150, 150, 150);

// What an entry shows: a sprite name, and whether kRandomTint is laid over it. An empty name means
// no fitting sprite was found; the entry is still made.
struct Picture {
    std::string sprite;
    bool random = false;
};

// Lives for one Build call. It keeps a reference to the PanelManager, so that object must outlive
// it.
class Builder {
public:
    Builder(engine::GameObject* parent, const PanelManager& panels, std::string resource)
        : m_Parent(parent), m_Panels(panels), m_Resource(std::move(resource)) {
        // Read once here so that each piece entry is a map lookup. If two rows share a kind, the
        // later one wins.
        for (const ItemTemplateRow& row : ItemTemplates::ReadRows()) m_ItemSprites[row.kind] = row.List_KindSprite;
    }

    std::vector<CompManager*> Build(const Json& groups) {
        std::vector<CompManager*> buttons;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Json& group = groups[g];
            // The contains test has to come before the lookup: on a const Json, operator[] with a
            // missing key is undefined behaviour.
            if (!group.is_object() || !group.contains("name") || !group["name"].is_string()) {
                Bad("group " + std::to_string(g) + " has no name");
                continue;
            }
            if (CompManager* button = Group(group)) buttons.push_back(button);
        }
        return buttons;
    }

private:
    void Bad(const std::string& what) const { Log::Error("EditorPalette: " + m_Resource + ": " + what); }

    // Makes one button and its entries, or returns null when the group yields no button. Entries
    // follow the fixed order items, panels, drops, marks, whatever order the keys have in the
    // file.
    CompManager* Group(const Json& group) {
        const std::string name = group["name"].get<std::string>();
        engine::GameObject* button = engine::UILayout::Instantiate("UI/EditorPaletteButton", m_Parent);
        button->SetName(name);
        engine::GameObject* list = engine::UILayout::FindObject(button, "Extension");
        if (list == nullptr) return nullptr;
        m_List = list;
        m_Group = name;
        if (group.contains("items")) Each(group["items"], [&](const Json& e) { Items(e); });
        if (group.contains("panels")) Each(group["panels"], [&](const Json& e) { Panels(e); });
        if (group.contains("drops")) Each(group["drops"], [&](const Json& e) { Drop(e); });
        if (group.contains("marks")) Each(group["marks"], [&](const Json& e) { Mark(e); });
        // Reached when the keys are missing or every entry in them was rejected; the button is
        // removed so that no empty group shows.
        if (list->transform()->childCount() == 0) {
            Bad("group \"" + name + "\" has no entry");
            engine::GameObject::Destroy(button);
            return nullptr;
        }
        // The grid can only place entries that exist, so this follows all four kinds.
        if (auto* grid = list->GetComponent<engine::UIGrid>()) grid->Reposition();
        return button->AddComponent<CompManager>();  // registers the entries built above
    }

    template <class Fn>
    void Each(const Json& entries, Fn fn) {
        if (!entries.is_array()) return Bad("group \"" + m_Group + "\": entries are a list");
        for (const Json& e : entries) fn(e);
    }

    // Makes an entry in the current list, so Group must have set m_List first. The caller fills in
    // the returned component's own fields. With an empty number the label stays as the layout has
    // it.
    template <class T>
    T* Entry(const std::string& name, const Picture& picture, const std::string& number) {
        engine::GameObject* go = engine::UILayout::Instantiate("UI/EditorPaletteEntry", m_List);
        go->SetName(name);
        auto* image = go->GetComponent<engine::UISprite>();
        if (image != nullptr) {
            image->SetSpriteName(picture.sprite);
            if (picture.random) image->SetColor(kRandomTint);
        }
        if (auto* label = engine::UILayout::Find<engine::UILabel>(go, "Number"); label != nullptr && !number.empty()) {
            label->SetText(number);
            label->gameObject()->SetActive(true);
        }
        T* comp = go->AddComponent<T>();
        comp->m_Image = image;
        return comp;
    }

    // Makes one entry per listed colour. A bad kind or colour list drops the whole element, an
    // unknown colour only itself.
    void Items(const Json& e) {
        std::optional<ItemType> kind;
        if (e.is_object() && e.contains("kind") && e["kind"].is_string()) kind = engine::EnumParse<ItemType>(e["kind"].get<std::string>());
        if (!kind || !e.contains("colors") || !e["colors"].is_array()) {
            return Bad("group \"" + m_Group + "\": a piece entry needs a known \"kind\" and a list \"colors\"");
        }
        for (const Json& c : e["colors"]) {
            const auto color = c.is_string() ? engine::EnumParse<ColorType>(c.get<std::string>()) : std::nullopt;
            if (!color) {
                Bad("group \"" + m_Group + "\": " + std::string(engine::EnumName(*kind)) + " has an unknown colour");
                continue;
            }
            Picture picture = ItemPicture(*kind, *color);
            auto* comp = Entry<ItemComp>(std::string(engine::EnumName(*kind)) + "_" + std::string(engine::EnumName(*color)),
                                         picture, "");
            comp->m_ItemType = *kind;
            comp->m_ColorType = *color;
        }
    }

    Picture ItemPicture(ItemType kind, ColorType color) const {
        Picture picture;
        const auto it = m_ItemSprites.find(kind);
        if (it == m_ItemSprites.end() || it->second.empty()) {
            Bad(std::string(engine::EnumName(kind)) + " has no piece template");
            return picture;
        }
        const auto& sets = it->second;
        const int c = static_cast<int>(color);
        // Colours 1 to 6 use the set at colour - 1, if the kind has that many; everything else
        // falls back to the first set. With six sets colour 3 takes index 2; with a single set it
        // takes index 0.
        const std::size_t set = c >= 1 && c <= 6 && static_cast<std::size_t>(c) <= sets.size() ? static_cast<std::size_t>(c - 1) : 0;
        if (!sets[set].empty()) picture.sprite = sets[set].front();
        picture.random = color == ColorType::Rnd;
        return picture;
    }

    // Makes one entry per listed defence. The kind needs both an editor layer, which is stored in
    // the entry, and a panel template, which supplies the sprites.
    void Panels(const Json& e) {
        std::optional<PanelType> kind;
        if (e.is_object() && e.contains("kind") && e["kind"].is_string()) kind = engine::EnumParse<PanelType>(e["kind"].get<std::string>());
        const std::optional<PanelSort> layer = kind ? EditorLayers::Of(*kind) : std::nullopt;
        if (!kind || !layer || !e.contains("defences") || !e["defences"].is_array()) {
            return Bad("group \"" + m_Group + "\": a panel entry needs a \"kind\" the editor has a layer for and a list \"defences\"");
        }
        const Panel* info = m_Panels.GetPanelInfo(*kind);
        if (info == nullptr) return Bad(std::string(engine::EnumName(*kind)) + " has no panel template");
        for (const Json& d : e["defences"]) {
            // A number written as 2.0 is rejected too, because JSON parsing stores it as floating
            // point.
            if (!d.is_number_integer()) {
                Bad("group \"" + m_Group + "\": a defence is a whole number");
                continue;
            }
            const int defence = d.get<int>();
            Picture picture;
            const auto& frames = info->List_Sprite;
            if (!frames.empty()) {
                const std::size_t n = frames.size();
                // Defence counts from 1 and picks frame defence - 1. With three frames, defence 2
                // shows index 1, while defence 5 is past the end and shows index 0 tinted. Defence
                // 0 or below shows index 0 untinted.
                picture.random = defence > static_cast<int>(n);
                picture.sprite = frames[defence >= 1 && !picture.random ? static_cast<std::size_t>(defence - 1) : 0];
            }
            // The number appears where it tells entries apart or exceeds 1: a lone [1] has none, a
            // lone [3] shows 3, and [1, 2] numbers both.
            const bool numbered = e["defences"].size() > 1 || defence > 1;
            auto* comp = Entry<PanelComp>(std::string(engine::EnumName(*kind)) + "_" + std::to_string(defence), picture,
                                          numbered ? std::to_string(defence) : "");
            comp->m_PanelType = *kind;
            comp->m_PanelSort = *layer;
            comp->Defence = defence;
        }
    }

    void Drop(const Json& e) {
        const auto dir = e.is_string() ? engine::EnumParse<DROP_DIR>(e.get<std::string>()) : std::nullopt;
        if (!dir) return Bad("group \"" + m_Group + "\": an unknown drop direction");
        // Each entry shows the arrow the cells show for it.
        static const std::map<DROP_DIR, std::string> kArrows = {
            {DROP_DIR::U, "drop_arrow_u"}, {DROP_DIR::D, "drop_arrow_d"}, {DROP_DIR::L, "drop_arrow_l"},
            {DROP_DIR::R, "drop_arrow_r"}, {DROP_DIR::List, "ui_badge"}};
        // at() throws for a direction missing from kArrows, so a direction added to DROP_DIR needs
        // an arrow there as well.
        auto* comp = Entry<DropComp>("Drop_" + std::string(engine::EnumName(*dir)), Picture{kArrows.at(*dir), false}, "");
        comp->m_DropDir = *dir;
    }

    // All marks share one sprite; they differ in object name and m_EtcType.
    void Mark(const Json& e) {
        const auto mark = e.is_string() ? engine::EnumParse<EtcType>(e.get<std::string>()) : std::nullopt;
        if (!mark) return Bad("group \"" + m_Group + "\": an unknown mark");
        auto* comp = Entry<EtcComp>(std::string(engine::EnumName(*mark)), Picture{"ui_glow", false}, "");
        comp->m_EtcType = *mark;
    }

    engine::GameObject* m_Parent;
    const PanelManager& m_Panels;
    std::string m_Resource;
    // Per kind, the colour sets, each a list of sprite names of which the palette uses the first.
    std::map<ItemType, std::vector<std::vector<std::string>>> m_ItemSprites;
    // The list and name of the group being built, set by Group before any entry is made; the name
    // serves the log messages.
    engine::GameObject* m_List = nullptr;
    std::string m_Group;
};

}  // namespace

// Returns the buttons in file order without those of rejected groups, and an empty vector when the
// resource is absent or has the wrong outer shape.
std::vector<CompManager*> EditorPalette::Build(engine::GameObject* parent, const PanelManager& panels,
                                               const std::string& resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        Log::Error("EditorPalette: no palette " + resource + "; the palette is empty");
        return {};
    }
    std::string error;
    const Json doc = engine::ParseJsonText(*text, &error);
    if (!doc.is_object() || !doc.contains("groups") || !doc["groups"].is_array()) {
        // The parser's message is added only when there is one, so valid JSON of the wrong shape
        // is still reported.
        Log::Error("EditorPalette: " + resource + " is no object with a list \"groups\"" + (error.empty() ? "" : " (" + error + ")") +
                   "; the palette is empty");
        return {};
    }
    Builder builder(parent, panels, resource);
    std::vector<CompManager*> buttons = builder.Build(doc["groups"]);
    // Laid out once, after the last button has been added.
    if (parent != nullptr) {
        if (auto* grid = parent->GetComponent<engine::UIGrid>()) grid->Reposition();
    }
    return buttons;
}
