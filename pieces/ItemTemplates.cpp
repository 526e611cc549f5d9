/*
 * Turns rows of template data into inactive-ready piece objects and registers them with the
 * manager. Load takes each row through the same stages: reject unusable kinds, build the component
 * by class name, read the class's own values, add sprites and layers, add the collider, and only
 * then append to List_Item. A failure at an early stage skips the row and the loop goes on, so one
 * load reports the problems of all rows. A last pass compares the registry with the ItemType
 * entries.
 */
#include "pieces/ItemTemplates.h"

#include <map>
#include <nlohmann/json.hpp>

#include "match/MatchDefine.h"
#include "pieces/BombItem.h"
#include "pieces/BonusBombItem.h"
#include "pieces/BonusCrossItem.h"
#include "pieces/ButterFlyItem.h"
#include "pieces/ChameleonItem.h"
#include "pieces/DonutItem.h"
#include "pieces/FoodItem.h"
#include "pieces/GhostItem.h"
#include "pieces/ItemManager.h"
#include "pieces/JellyBearItem.h"
#include "pieces/JellyMon.h"
#include "pieces/KeyItem.h"
#include "pieces/LineCItem.h"
#include "pieces/LineXItem.h"
#include "pieces/LineYItem.h"
#include "pieces/MysteryItem.h"
#include "pieces/NormalItem.h"
#include "pieces/RainbowItem.h"
#include "pieces/SpiralItem.h"
#include "pieces/TemplateRows.h"
#include "pieces/TimeBombItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Collider2D.h"
#include "platform/json/JsonReader.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Maps the component name written in a row to the C++ class built for it. A new piece class needs
// an entry here before a row can name it. The table is built on first use and then shared.
const ComponentClasses<Item>& Classes() {
    static const ComponentClasses<Item> classes = {
        ComponentClass<NormalItem, Item>("NormalItem"),         ComponentClass<ButterFlyItem, Item>("ButterFlyItem"),
        ComponentClass<LineXItem, Item>("LineXItem"),           ComponentClass<LineYItem, Item>("LineYItem"),
        ComponentClass<LineCItem, Item>("LineCItem"),           ComponentClass<BombItem, Item>("BombItem"),
        ComponentClass<RainbowItem, Item>("RainbowItem"),       ComponentClass<DonutItem, Item>("DonutItem"),
        ComponentClass<SpiralItem, Item>("SpiralItem"),         ComponentClass<JellyBearItem, Item>("JellyBearItem"),
        ComponentClass<TimeBombItem, Item>("TimeBombItem"),     ComponentClass<MysteryItem, Item>("MysteryItem"),
        ComponentClass<ChameleonItem, Item>("ChameleonItem"),   ComponentClass<JellyMon, Item>("JellyMon"),
        ComponentClass<GhostItem, Item>("GhostItem"),           ComponentClass<KeyItem, Item>("KeyItem"),
        ComponentClass<BonusCrossItem, Item>("BonusCrossItem"), ComponentClass<BonusBombItem, Item>("BonusBombItem"),
        ComponentClass<FoodItem, Item>("FoodItem"),
    };
    return classes;
}

// Classes with template values of their own (frame lists and the like), read from the same
// row after the values every piece has.
using OwnValuesReader = void (*)(Item&, const nlohmann::json&);
// The cast to T is unchecked, so a reader may only be given an item of its own class. Load keeps
// to this by looking the reader up under the same component name the item was built from.
template <class T>
void ReadOwnValues(Item& item, const nlohmann::json& data) {
    engine::json::Read(data, static_cast<T&>(item));
}
// Classes that are absent here get just the values read for every piece; their rows are complete
// without further data.
const std::map<std::string, OwnValuesReader>& OwnValues() {
    static const std::map<std::string, OwnValuesReader> readers = {
        {"JellyBearItem", ReadOwnValues<JellyBearItem>},
        {"JellyMon", ReadOwnValues<JellyMon>},
        {"ChameleonItem", ReadOwnValues<ChameleonItem>},
        {"GhostItem", ReadOwnValues<GhostItem>},
    };
    return readers;
}

// Kinds that are no piece: None, and the end mark of the pieces a match creates.
bool IsPieceKind(ItemType kind) { return kind != ItemType::None && kind != ItemType::CondItem_Last; }

const std::string kWho = "ItemTemplates";

}  // namespace

std::vector<ItemTemplateRow> ItemTemplates::ReadRows(const std::string& resource) {
    return ReadRowFields<ItemTemplateRow>(resource, kWho);
}

bool ItemTemplates::Load(ItemManager& manager, engine::GameObject* holder, const std::string& resource) {
    // Stays false once any row fails, while the loop continues with the remaining rows.
    bool complete = true;
    for (const auto& entry : *ReadTemplateRows<ItemTemplateRow>(resource, kWho)) {
        const ItemTemplateRow& row = entry.row;
        const std::string kind(engine::EnumName(row.kind));
        // At least one layer is required because the layer renderers hold the piece's sprites; a
        // row with 0 layers would give a piece with nothing to draw.
        if (!IsPieceKind(row.kind) || row.layers < 1) {
            engine::Log::Error(kWho + ": the row of kind " + kind + " makes no piece");
            complete = false;
            continue;
        }
        Item* item = MakeTemplate(Classes(), entry, "Item_" + kind, holder, kWho);
        if (item == nullptr) {
            complete = false;
            continue;
        }
        engine::GameObject* go = item->gameObject();
        if (auto own = OwnValues().find(row.component); own != OwnValues().end()) {
            // Reading can throw on malformed data. Catching it here confines the failure to this
            // row, instead of ending the whole load.
            try {
                own->second(*item, entry.data);
            } catch (const engine::json::ReadError& e) {
                engine::Log::Error(kWho + ": the row of kind " + kind + " cannot be read: " + e.Message());
                // The object already exists under the holder at this point, so it is removed; as
                // it was never appended to List_Item, CreateItem cannot pick it.
                engine::GameObject::Destroy(go);
                complete = false;
                continue;
            }
        }
        // Emptied first, so the list holds exactly the row's sets, in the row's order. Pieces look
        // sets up by position, so that order matters.
        item->List_KindSprite.clear();
        for (const auto& set : row.List_KindSprite) item->List_KindSprite.push_back({set});
        for (int layer = 0; layer < row.layers; ++layer) {
            engine::GameObject* child = engine::GameObject::Create("Layer" + std::to_string(layer), go);
            // Later layers draw over the body (smaller z is in front).
            child->transform()->localPosition = {0.0f, 0.0f, -0.01f * static_cast<float>(layer)};
            auto* renderer = child->AddComponent<engine::SpriteRenderer>();
            // The first set is what a colourless piece shows (Init sets no sprite for None).
            if (!row.List_KindSprite.empty() && static_cast<std::size_t>(layer) < row.List_KindSprite[0].size()) {
                const std::string& name = row.List_KindSprite[0][static_cast<std::size_t>(layer)];
                // An unknown sprite name leaves the layer without a sprite and does not make the
                // row fail.
                if (engine::SpriteAtlas::Exists(name)) renderer->sprite = engine::SpriteAtlas::Find(name);
            }
            // Renderers are appended in layer order, so the index in m_SpriteRender is the layer
            // number. Code such as JellyBearItem relies on index 0 being the body.
            item->m_SpriteRender.emplace_back(renderer);
        }
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = {MatchDefine::BoardWidth, MatchDefine::BoardHeight};
        // Two rows of one kind are both appended, but CreateItem stops at the first, so the
        // earlier row wins.
        manager.List_Item.push_back({row.kind, go});
    }
    for (const auto& kind : engine::EnumEntries<ItemType>()) {
        if (!IsPieceKind(kind.value)) continue;
        bool found = false;
        // Searches the manager's whole registry, so templates that were there before this call
        // also satisfy the check.
        for (const ItemObj& obj : manager.List_Item) found = found || obj.m_ItemType == kind.value;
        if (!found) {
            engine::Log::Error(kWho + ": no template row for piece kind " + std::string(kind.name) + " in " + resource);
            complete = false;
        }
    }
    return complete;
}
