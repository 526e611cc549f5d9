/*
 * Each Brust takes one layer, updates the frame, plays an effect and a sound, and calls
 * S_TreeItemCreate when the count reaches exactly 0. That method makes a weighted draw over one
 * row of the table, and kColumns turns the drawn column number into a piece and colour. The number
 * -1 stands for no draw, and the two lookups turn it into the plain piece.
 */
#include "pieces/S_TreePanel.h"

#include <algorithm>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "pieces/ItemManager.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
struct Column {
    ItemType item;
    ColorType color;
};

// S_TreeItemType order: the piece and colour each column of the table makes.
constexpr Column kColumns[] = {
    {ItemType::Normal, ColorType::Rnd},     {ItemType::Line_X, ColorType::Rnd},   {ItemType::Line_Y, ColorType::Rnd},
    {ItemType::Line_C, ColorType::Rnd},     {ItemType::Bomb, ColorType::Rnd},     {ItemType::Rainbow, ColorType::None},
    {ItemType::Donut, ColorType::None},     {ItemType::Spiral, ColorType::None},  {ItemType::JellyBear, ColorType::Rnd},
    {ItemType::TimeBomb, ColorType::Rnd},   {ItemType::Mystery, ColorType::Rnd},  {ItemType::Chameleon, ColorType::Rnd},
    {ItemType::JellyMon, ColorType::Rnd},   {ItemType::Ghost, ColorType::None},   {ItemType::Key, ColorType::Rnd},
};
constexpr int kColumnCount = static_cast<int>(sizeof(kColumns) / sizeof(kColumns[0]));
}  // namespace

ItemType S_TreePanel::ItemOfColumn(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[column].item : ItemType::Normal;
}

ColorType S_TreePanel::ColorOfColumn(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[column].color : ColorType::Rnd;
}

void S_TreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void S_TreePanel::Brust(Board* arroundRoot, Complete complete) {
    // Lowered first, because the frame, the effect and the drop all go by the layers left. From 2
    // the hit leaves 1 and plays S_TreeEffect2; the next leaves 0, plays S_TreeEffect and makes
    // the piece.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) {
        const engine::Vector3 pos = PanelKit::CellPosition(*this);
        if (Defence > 0) {
            fx->S_TreeEffect2(pos);
        } else {
            fx->S_TreeEffect(pos);
        }
    }
    PanelKit::Sound("coinbox_destroy");
    if (Defence == 0) S_TreeItemCreate();
    if (complete) complete(true, this);
}

void S_TreePanel::MissionApply() { PanelKit::Report(*this, MissionType::OrderN, MissionKind::S_Tree, 1); }

void S_TreePanel::S_TreeItemCreate() {
    Board* cell = m_Board.get();
    if (cell == nullptr) return;
    int chosen = -1;
    const ItemManager* factory = ItemManager::Instance;
    const S_TreeData* table = factory != nullptr && factory->m_S_TreeData ? &*factory->m_S_TreeData : nullptr;
    // Without stage data row 0 is used; a negative setting becomes a huge unsigned value and fails
    // the range check below.
    const std::size_t row = cell->m_CSD ? static_cast<std::size_t>(cell->m_CSD->S_Tree_SettingType) : 0;
    if (table == nullptr || row >= table->List_Prob.size() || row >= table->total.size()) {
        engine::Log::Error("S_TreePanel: no tree table row " + std::to_string(row) + "; the tree drops a plain piece");
    } else {
        const std::vector<std::int32_t>& weights = table->List_Prob[row];
        const int r = engine::Random::Range(0, table->total[row]);
        int sum = 0;
        const int count = std::min(static_cast<int>(weights.size()), kColumnCount);
        // Running sum: with weights 50, 30, 20 and a draw of 65, the sum goes 50, then 80, so
        // column 1 (Line_X) is chosen. If the weights add up to no more than the draw, chosen
        // stays -1.
        for (int c = 0; c < count; ++c) {
            sum += weights[static_cast<std::size_t>(c)];
            if (r < sum) {
                chosen = c;
                break;
            }
        }
    }
    cell->GenItem(ItemOfColumn(chosen), ColorOfColumn(chosen), 0, false, false, false);
}
