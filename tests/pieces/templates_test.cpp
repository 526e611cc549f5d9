// The template data of every piece and layer kind, and the factories built from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

#include "pieces/FixedPanel.h"
#include "pieces/ItemTemplates.h"
#include "pieces/PanelTemplates.h"
#include "pieces/WaferPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/BoardFixture.h"

using namespace matchtest;

namespace {

// The class the Parts name for each kind.
const std::map<ItemType, std::string> kItemClass = {
    {ItemType::Normal, "NormalItem"},         {ItemType::Butterfly, "ButterFlyItem"},
    {ItemType::Line_X, "LineXItem"},          {ItemType::Line_Y, "LineYItem"},
    {ItemType::Line_C, "LineCItem"},          {ItemType::Bomb, "BombItem"},
    {ItemType::Rainbow, "RainbowItem"},       {ItemType::Donut, "DonutItem"},
    {ItemType::Spiral, "SpiralItem"},         {ItemType::JellyBear, "JellyBearItem"},
    {ItemType::TimeBomb, "TimeBombItem"},     {ItemType::Mystery, "MysteryItem"},
    {ItemType::Chameleon, "ChameleonItem"},   {ItemType::JellyMon, "JellyMon"},
    {ItemType::Ghost, "GhostItem"},           {ItemType::Key, "KeyItem"},
    {ItemType::BonusCross, "BonusCrossItem"}, {ItemType::BonusBomb, "BonusBombItem"},
    {ItemType::Misson_Food1, "FoodItem"},     {ItemType::Misson_Food2, "FoodItem"},
    {ItemType::Misson_Food3, "FoodItem"},     {ItemType::Misson_Food4, "FoodItem"},
    {ItemType::Misson_Food5, "FoodItem"},     {ItemType::Misson_Food6, "FoodItem"},
};
// Kinds created without a colour.
const std::set<ItemType> kColourless = {ItemType::Rainbow,      ItemType::Donut,        ItemType::Spiral,
                                        ItemType::Ghost,        ItemType::BonusCross,   ItemType::BonusBomb,
                                        ItemType::Misson_Food1, ItemType::Misson_Food2, ItemType::Misson_Food3,
                                        ItemType::Misson_Food4, ItemType::Misson_Food5, ItemType::Misson_Food6};

// Lists the expected class by hand, so a wrong component name in the data can't confirm itself.
// Several kinds may share one class, as the four GlimmetTree kinds and the four Cake kinds do. An
// empty result means the caller skips the class check. Every kind without a case of its own is
// expected to be a "CreatorPanel", so a new kind that is no creator needs a case here or the layer
// test fails on it.
std::string PanelClass(PanelType t) {
    switch (t) {
        case PanelType::Default_Full: return "DefaultPanel";
        case PanelType::Default_Empty: return "EmptyPanel";
        case PanelType::Creator_Empty: return "CreatorEmptyPanel";
        case PanelType::Stele: return "StelePanel";
        case PanelType::Stele_Hide: return "SteleHidePanel";
        case PanelType::Wafer_floor: return "WaferPanel";
        case PanelType::Jam: return "JamPanel";
        case PanelType::GlimmetTree_A:
        case PanelType::GlimmetTree_B:
        case PanelType::GlimmetTree_C:
        case PanelType::GlimmetTree_D: return "GlimmetTreePanel";
        case PanelType::Ring: return "RingPanel";
        case PanelType::MagicColor: return "MagicColorPanel";
        case PanelType::S_Tree: return "S_TreePanel";
        case PanelType::Cracker: return "CrackerPanel";
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: return "CakePanel";
        case PanelType::ConveyerBelt: return "ConveyerBeltPanel";
        case PanelType::IceCream_Block: return "IceCreamPanel";
        case PanelType::IceCream_Creator: return "IceCreamCreatorPanel";
        case PanelType::Bread_Block: return "BreadPanel";
        case PanelType::Fixed_Block: return "FixedPanel";
        case PanelType::Lolly_Cage: return "LollyCagePanel";
        case PanelType::Ice_Cage: return "IceCagePanel";
        case PanelType::Bottle_Cage: return "BottleCagePanel";
        case PanelType::Warp_In: return "WarpInPanel";
        case PanelType::Warp_Out: return "WarpOutPanel";
        case PanelType::FoodArrive: return "FoodArvPanel";
        case PanelType::JellyBearStart: return "";  // any class serves
        default: return "CreatorPanel";
    }
}

}  // namespace

class TemplatesTest : public BoardTest {
protected:
    // Scans the item list in order and returns the Item component of the first row of the kind, or
    // null when there is none. The result is the template itself and not a clone, hence the const.
    const Item* TemplateOf(ItemType kind) const {
        for (const ItemObj& row : scene->items->List_Item) {
            if (row.m_ItemType == kind) return row.m_ItemObj->GetComponent<Item>();
        }
        return nullptr;
    }
    // Asks the manager's own lookup instead of scanning the list, so the layer checks see the
    // template the game code would get.
    const Panel* Info(PanelType kind) const { return scene->panels->GetPanelInfo(kind); }
};

namespace {

// Serves both row types, since each has a `kind` member. The pointer leads into the vector passed
// in, so it is valid only while that vector lives unchanged. Null means no row has the kind.
template <class Row, class Kind>
const Row* RowOf(const std::vector<Row>& rows, Kind kind) {
    auto it = std::find_if(rows.begin(), rows.end(), [kind](const Row& r) { return r.kind == kind; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

TEST_F(TemplatesTest, EveryPieceKindHasOneTemplateThatKeepsTheKindsRules) {
    const std::vector<ItemTemplateRow> rows = ItemTemplates::ReadRows();
    // Equal sizes, together with the lookup of each kind in the loop, prove that there is exactly
    // one row per kind: when every kind is found and the counts agree, no room is left for a
    // duplicate or a stray row.
    ASSERT_EQ(rows.size(), kItemClass.size());
    ASSERT_EQ(scene->items->List_Item.size(), kItemClass.size());
    for (const auto& [kind, cls] : kItemClass) {
        // Adds the kind's name to any failure inside the loop body, which would otherwise not tell
        // which round failed.
        SCOPED_TRACE(std::string(engine::EnumName(kind)));
        const ItemTemplateRow* row = RowOf(rows, kind);
        // A fatal check, because the next lines read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->component, cls);
        // Each row has to carry a text in its `why` field; a row added without one fails here.
        EXPECT_FALSE(row->why.empty());
        const Item* t = TemplateOf(kind);
        ASSERT_NE(t, nullptr);
        const bool colourless = kColourless.count(kind) != 0;
        // Colourless pieces never match; coloured ones have a sprite set per colour (the owl
        // has two looks: normal and attacking).
        if (colourless) {
            EXPECT_FALSE(t->Match);
        }
        // Ghost has to be tested first: it is also in kColourless and would otherwise be expected
        // to have one set. Ghost gives 2, Rainbow gives 1 and Bomb gives 6.
        EXPECT_EQ(t->List_KindSprite.size(), kind == ItemType::Ghost ? 2u : colourless ? 1u : 6u);
        // A set holds one sprite for each renderer of the piece, so a piece drawn with two
        // renderers needs two sprites in every set.
        for (const auto& set : t->List_KindSprite) EXPECT_EQ(set._Sprites.size(), t->m_SpriteRender.size());
    }
    // TemplateOf is used without a null check from here on, because the fatal checks in the loop
    // have already ended the test if a kind lacks its template.
    EXPECT_TRUE(TemplateOf(ItemType::Normal)->Match && TemplateOf(ItemType::Normal)->m_Brust);
    EXPECT_GT(TemplateOf(ItemType::Normal)->DestoryScore, 0);
    // The jelly monster must survive the runs it eats.
    EXPECT_FALSE(TemplateOf(ItemType::JellyMon)->m_Brust);
    // The pieces a match creates carry a creation score.
    for (ItemType k : {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb, ItemType::Rainbow}) {
        EXPECT_GT(TemplateOf(k)->CreateScore, 0) << engine::EnumName(k);
    }
}

TEST_F(TemplatesTest, EveryLayerKindHasOneTemplateThatKeepsTheKindsRules) {
    const std::vector<PanelTemplateRow> rows = PanelTemplates::ReadRows();
    // The expected count comes from the enum itself, so adding a panel kind without a template row
    // fails here. As with the pieces, equal counts plus a hit for each kind rule out duplicates.
    ASSERT_EQ(rows.size(), engine::EnumEntries<PanelType>().size());
    ASSERT_EQ(scene->panels->List_Panel.size(), rows.size());
    for (const auto& entry : engine::EnumEntries<PanelType>()) {
        SCOPED_TRACE(std::string(entry.name));
        const PanelTemplateRow* row = RowOf(rows, entry.value);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->why.empty());
        // JellyBearStart gives an empty name, so only its row, its reason and its sprites are
        // checked.
        if (!PanelClass(entry.value).empty()) {
            EXPECT_EQ(row->component, PanelClass(entry.value));
        }
        EXPECT_FALSE(Info(entry.value)->List_Sprite.empty());
    }
    // Cages let a piece exist but hold it.
    for (PanelType t : {PanelType::Lolly_Cage, PanelType::Ice_Cage, PanelType::Bottle_Cage}) {
        const Panel* p = Info(t);
        // The four flags are joined in one expectation, so a failure names the kind but not the
        // flag that is wrong.
        EXPECT_TRUE(p->ItemExist && !p->ItemDrop && !p->ItemSwitch && !p->ItemBrust) << engine::EnumName(t);
    }
    // Blocks, holes and creators hold no piece; holes, fixed blocks and creators never go.
    for (PanelType t : {PanelType::Default_Empty, PanelType::Fixed_Block, PanelType::Bread_Block, PanelType::Cracker,
                        PanelType::IceCream_Block, PanelType::IceCream_Creator, PanelType::S_Tree,
                        PanelType::GlimmetTree_A, PanelType::Cake_A, PanelType::Creator_Empty, PanelType::Creator_Key}) {
        EXPECT_FALSE(Info(t)->ItemExist) << engine::EnumName(t);
    }
    // This list is shorter than the one above on purpose of the rule: bread, crackers, ice cream,
    // trees and cakes hold no piece either, but nothing is claimed here about whether they can be
    // destroyed.
    for (PanelType t : {PanelType::Default_Empty, PanelType::Fixed_Block, PanelType::Creator_Empty, PanelType::Creator_Food}) {
        EXPECT_FALSE(Info(t)->PanelDestroy) << engine::EnumName(t);
    }
    // Floors allow everything.
    for (PanelType t : {PanelType::Wafer_floor, PanelType::Jam, PanelType::Stele, PanelType::MagicColor}) {
        const Panel* p = Info(t);
        EXPECT_TRUE(p->ItemExist && p->ItemDrop && p->ItemMatch && p->ItemSwitch && p->ItemBrust) << engine::EnumName(t);
    }
    // Never hit by the cell: they are reached by keys, covers and the ring check.
    for (PanelType t : {PanelType::Bottle_Cage, PanelType::Stele, PanelType::Ring}) {
        EXPECT_FALSE(Info(t)->PanelBrust) << engine::EnumName(t);
    }
    // The tree's shared panel answers hits.
    EXPECT_TRUE(Info(PanelType::GlimmetTree_A)->PanelBrust);
}

// Works on the scene's live template lists and changes them as it goes, so the order of the steps
// matters: each lookup depends on the rows added before it.
TEST_F(BoardTest, FactoriesCloneTheFirstRowOfAKind) {
    Panel* prototype = scene->panels->GetPanelInfo(PanelType::Wafer_floor);
    // The cast of a null pointer is null too, so this one check covers both a missing template and
    // one of the wrong class.
    ASSERT_NE(dynamic_cast<WaferPanel*>(prototype), nullptr);
    // The template object stays inactive in the hierarchy, so it takes no part in the scene as a
    // live panel.
    EXPECT_FALSE(prototype->gameObject()->activeInHierarchy());
    // A live panel's state never shows in the template's values.
    Build({"w"}, {{'w', Piece(ItemType::Normal, ColorType::RED, {Layer(PanelType::Wafer_floor, 3)})}});
    // The layer was asked for with a defence of 3 while the template holds 1. Finding 3 here and
    // still 1 there shows that the value was written to a separate object.
    EXPECT_EQ(Cell(0, 0)->m_ListPanel[0]->Defence, 3);
    EXPECT_EQ(prototype->Defence, 1);
    EXPECT_NE(Cell(0, 0)->m_ListPanel[0].get(), prototype);

    // With two rows for one kind the first serves.
    engine::GameObject* other = engine::GameObject::Create("Panel_Other", scene->templates);
    // A FixedPanel is registered under the Wafer_floor kind, so the rows differ in class and name
    // and it is plain which one served. The lookup goes by the row's kind, not by the component's
    // class.
    other->AddComponent<FixedPanel>();
    // Appended behind the existing row, the new one must not be chosen.
    scene->panels->List_Panel.push_back({PanelType::Wafer_floor, other});
    EXPECT_EQ(scene->panels->GetPanelInfo(PanelType::Wafer_floor), prototype);
    // Put in front of the existing row, the same object must now win. The lookup therefore has to
    // follow the current order of the list; a result remembered from the call above would fail
    // here.
    scene->panels->List_Panel.insert(scene->panels->List_Panel.begin(), PanelObj{PanelType::Wafer_floor, other});
    EXPECT_EQ(scene->panels->GetPanelInfo(PanelType::Wafer_floor), other->GetComponent<Panel>());
    engine::GameObject* made = scene->panels->CreatePanel(PanelType::Wafer_floor, Cell(1, 0)->transform());
    ASSERT_NE(made, nullptr);
    // The clone keeps the template's name without any suffix, which is how the test tells the
    // source row.
    EXPECT_EQ(made->name(), "Panel_Other");
    // The new panel hangs under the transform passed in, not under the template's parent.
    EXPECT_EQ(made->transform()->parent(), Cell(1, 0)->transform());

    // Takes the object's address before the list grows. Appending may move the rows in memory, but
    // the object they refer to stays where it is.
    engine::GameObject* firstNormal = scene->items->List_Item.front().m_ItemObj.get();
    // Makes sure the front row really is the Normal one; otherwise the name comparison below would
    // prove nothing.
    ASSERT_EQ(scene->items->List_Item.front().m_ItemType, ItemType::Normal);
    // The second Normal row points at the panel object, so choosing it by mistake would show up as
    // the name "Panel_Other".
    scene->items->List_Item.push_back({ItemType::Normal, other});
    engine::GameObject* piece = scene->items->CreateItem(ItemType::Normal);
    EXPECT_EQ(piece->name(), firstNormal->name());
    // CreateItem is given no parent here, and the piece ends up under the field.
    EXPECT_EQ(piece->transform()->parent(), scene->field->transform());
}

TEST_F(BoardTest, AKindWithoutATemplateIsLoggedAndMakesNoPiece) {
    // Removes every Key row, so the kind is still a valid enum value but has no template.
    std::erase_if(scene->items->List_Item, [](const ItemObj& row) { return row.m_ItemType == ItemType::Key; });
    Build({"."});
    // Opened before the failing calls, so that it catches the errors they log.
    engine::Log::Capture cap;
    EXPECT_EQ(Cell(0, 0)->GenItem(ItemType::Key, ColorType::RED, 0, false, false, false), nullptr);
    EXPECT_TRUE(cap.Contains("no template for piece kind Key", engine::LogLevel::Error));
    // The failed creation must leave the cell empty, not holding a null or half-made piece.
    EXPECT_FALSE(Cell(0, 0)->IsItemExist());
    EXPECT_EQ(Cell(0, 0)->CreateItem(ItemType::Key, ColorType::RED), nullptr);
    // The cast yields a value for which the panel list has no row. The factory must answer with
    // null and an error, just as it does for pieces.
    EXPECT_EQ(scene->panels->CreatePanel(static_cast<PanelType>(7), Cell(0, 0)->transform()), nullptr);
    EXPECT_TRUE(cap.Contains("no template for panel kind", engine::LogLevel::Error));
}

// Uses no board fixture: it sets up its own resource folder, backend and managers, so the loaders
// meet only the damaged files. The process id in the folder name keeps test runs at the same time
// apart.
TEST(TemplateLoad, MissingAndDamagedRowsFailLoudlyAtLoad) {
    const auto dir = std::filesystem::temp_directory_path() / ("templates_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Config");
    // Row 0 is good, row 1 has a text where `layers` is read, and row 2 names a component that
    // does not exist. The panel file below is no valid JSON at all.
    std::ofstream(dir / "Config" / "ItemTemplates.json")
        << R"({"rows": [{"kind": "Normal", "component": "NormalItem"}, {"kind": "Bomb", "layers": "two"},)"
        << R"( {"kind": "Line_X", "component": "NoSuchItem"}]})";
    std::ofstream(dir / "Config" / "PanelTemplates.json") << "{ not json";
    // Sends the loaders to the temporary folder. The root is shared state, so it is set back at
    // the end, before the folder is deleted.
    engine::Resources::SetRoot(dir);
    {
        engine::HeadlessBackend backend;
        engine::Log::Capture cap;
        engine::GameObject* holder = engine::GameObject::Create("Templates");
        // Switched off before loading, so the templates placed under it are inactive in the
        // hierarchy from the start.
        holder->SetActive(false);
        ItemManager* items = engine::GameObject::Create("ItemManager")->AddComponent<ItemManager>();
        // False reports that something was wrong, yet the good row is kept: one damaged row does
        // not throw away the others.
        EXPECT_FALSE(ItemTemplates::Load(*items, holder));
        ASSERT_EQ(items->List_Item.size(), 1u);
        EXPECT_EQ(items->List_Item[0].m_ItemType, ItemType::Normal);
        // Rows are counted from zero, so the second one, for Bomb, is reported as row 1.
        EXPECT_TRUE(cap.Contains("row 1 of Config/ItemTemplates cannot be read", engine::LogLevel::Error));
        EXPECT_TRUE(cap.Contains("NoSuchItem", engine::LogLevel::Error));
        // Each kind left without a row gets an error of its own. Checking Key and Misson_Food6
        // shows that the report does not stop at the first one.
        EXPECT_TRUE(cap.Contains("no template row for piece kind Key", engine::LogLevel::Error));
        EXPECT_TRUE(cap.Contains("no template row for piece kind Misson_Food6", engine::LogLevel::Error));
        PanelManager* panels = engine::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
        // A file that can't be parsed yields no rows, so here the list stays empty instead of
        // being partly filled.
        EXPECT_FALSE(PanelTemplates::Load(*panels, holder));
        EXPECT_TRUE(panels->List_Panel.empty());
        EXPECT_TRUE(cap.Contains("is no object with a list \"rows\"", engine::LogLevel::Error));
    }
    engine::Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}
