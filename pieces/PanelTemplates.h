// Builds the panel factory's registry from data: one template object per PanelType, read
// from the resource "Config/PanelTemplates" (data/Config/PanelTemplates.json). A row names
// the kind and the class of its component, carries the layer's template values
// (Panel::JsonFields: sprites, the two scores, the nine behaviour flags), says whether the
// layer hides the cell's background (HideDefaultPanel) and whether a booster can reach the
// cell through it (touch), and says why in "why".
//
// Templates are built under `holder`, which should be inactive; each is named "Panel_" +
// the kind's name and carries its sprite renderer on a child "Sprite" (the food exit also a
// child "Light" for its flash, with the row's lightSprite). Every kind must have a row; a
// kind without one is logged as an error at load. A row that cannot be read is logged and
// skipped.
#pragma once
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

class PanelManager;
namespace engine {
class GameObject;
}

// What the loader itself reads of a row.
struct PanelTemplateRow {
    PanelType kind = PanelType::Default_Full;
    std::string component;
    std::string lightSprite;
    bool HideDefaultPanel = false;
    bool touch = false;
    std::string why;

    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(PanelTemplateRow, kind), ENGINE_JSON_FIELD(PanelTemplateRow, component),
                               ENGINE_JSON_FIELD(PanelTemplateRow, lightSprite),
                               ENGINE_JSON_FIELD(PanelTemplateRow, HideDefaultPanel),
                               ENGINE_JSON_FIELD(PanelTemplateRow, touch), ENGINE_JSON_FIELD(PanelTemplateRow, why));
    }
};

class PanelTemplates {
public:
    static inline const std::string DefaultResource = "Config/PanelTemplates";

    static std::vector<PanelTemplateRow> ReadRows(const std::string& resource = DefaultResource);
    // Builds a template per row under holder, appends it to the manager's registry and fills
    // its HideDefaultPanel list. False when a kind has no row or a row is unusable (logged).
    static bool Load(PanelManager& manager, engine::GameObject* holder, const std::string& resource = DefaultResource);
};
