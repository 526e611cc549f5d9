// Builds the piece factory's registry from data: one template object per ItemType, read
// from the resource "Config/ItemTemplates" (data/Config/ItemTemplates.json). A row names the
// kind, the class of its component, the number of drawn layers and the sprite set of each
// colour, carries the piece's template values (Item::JsonFields: the two scores and the six
// behaviour flags, and for the characters their frame lists, the class's own JsonFields)
// and says why in "why".
//
// Templates are built under `holder`, which should be inactive so they never wake; each is
// named "Item_" + the kind's name (the pool's key), with its layers as children "Layer0"..
// and a touch collider of one cell. Every kind must have a row: a kind without one is logged
// as an error at load, so a stage that names it fails there and not with a missing piece
// later. A row that cannot be read is logged and skipped.
#pragma once
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

class ItemManager;
namespace engine {
class GameObject;
}

// What the loader itself reads of a row.
struct ItemTemplateRow {
    ItemType kind = ItemType::None;
    std::string component;
    int layers = 1;
    std::vector<std::vector<std::string>> List_KindSprite;
    std::string why;

    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(ItemTemplateRow, kind), ENGINE_JSON_FIELD(ItemTemplateRow, component),
                               ENGINE_JSON_FIELD(ItemTemplateRow, layers),
                               ENGINE_JSON_FIELD(ItemTemplateRow, List_KindSprite), ENGINE_JSON_FIELD(ItemTemplateRow, why));
    }
};

class ItemTemplates {
public:
    static inline const std::string DefaultResource = "Config/ItemTemplates";

    // The readable rows of the resource, in file order.
    static std::vector<ItemTemplateRow> ReadRows(const std::string& resource = DefaultResource);
    // Builds a template per row under holder and appends it to the manager's registry.
    // False when a kind has no row or a row is unusable (each logged).
    static bool Load(ItemManager& manager, engine::GameObject* holder, const std::string& resource = DefaultResource);
};
