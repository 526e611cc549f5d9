/*
 * Fills a grid with one line per reward row and marks the current one. FreeRewardPop::Init leads
 * to GridSetting, which gathers the row objects already in the grid, adds those still lacking and
 * calls Init on each with its table index. Each FreeRewarditem then draws itself from the table
 * through rewardSetting. Both classes read FreeRewardnowindex from the save: the row to highlight
 * itself, the list to place its marker. Row objects stay in the grid between showings, so each
 * Init has to undo the look of the last one.
 */
#include "meta/reward/FreeRewardPop.h"

#include "meta/shop/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

using economy::SetActive;

namespace {
// A row made at run time draws on the list's layer (the screens' camera draws one layer).
void SetLayer(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    // Goes down the whole tree, since the labels and pictures nested in a row need the layer as
    // well as the row itself.
    for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}
}  // namespace

// ---- one row ----

void FreeRewarditem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    listindex = economy::Find<engine::UILabel>(*this, "Number");
    rewarditem = economy::Find<engine::UISprite>(*this, "Picture");
    rewarditemcount = economy::Find<engine::UILabel>(*this, "Count");
    cooltimelabel = economy::Find<engine::UILabel>(*this, "CoolTime");
    nowreward = economy::FindObject(*this, "Now");
}

void FreeRewarditem::Init(int index) {
    Bind();
    SetActive(nowreward.get(), false);
    if (listindex) {
        listindex->SetText(std::to_string(index + 1));
        // Back to the normal size first: this object may have been the current row last time and
        // would otherwise keep the larger number.
        listindex->fontSize = 24;
    }
    itemindex = index;
    const GameData* save = economy::Save();
    if (save != nullptr && save->FreeRewardnowindex == index) {
        SetActive(nowreward.get(), true);
        if (listindex) listindex->fontSize = CurrentFontSize;
    }
    rewardSetting(index);
}

void FreeRewarditem::rewardSetting(int index) {
    const auto& rows = TableDataManager::Instance()->m_FreeRewardlist;
    // An index outside the table changes nothing, so the row keeps the picture and texts it had.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const FreeReward& row = rows[static_cast<std::size_t>(index)];
    if (rewarditem) {
        if (row.type == 1) {
            // The kind goes into the sprite name unchanged, as it counts from 1: kind 2 gives
            // "item_02" for a booster row and "gold_02" for a gold row.
            rewarditem->SetSpriteName(economy::Sprite("item_0" + std::to_string(row.kind)));
        } else if (row.type == 0) {
            rewarditem->SetSpriteName(economy::Sprite("gold_0" + std::to_string(row.kind)));
        }
    }
    if (rewarditemcount) rewarditemcount->SetText(std::to_string(row.reward));
    if (cooltimelabel) cooltimelabel->SetText(TimeManager::MakeTimeFromSecond(row.cooltime));
}

// ---- the list ----

void FreeRewardPop::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_scrollview = economy::Find<engine::UIScrollView>(*this, "Frame/List");
    m_Grid = economy::Find<engine::UIGrid>(*this, "Frame/List/Grid");
    titletxt = economy::Find<engine::UILabel>(*this, "Frame/Title");
    m_Current = economy::FindObject(*this, "Frame/List/Current");
}

void FreeRewardPop::Init() {
    Bind();
    if (titletxt) titletxt->SetText(economy::Text(197));
    GridSetting();
}

// Brings the grid in line with the table, then sets the marker. It can run again at each showing,
// because it reuses rows before it makes new ones.
void FreeRewardPop::GridSetting() {
    if (!m_Grid) {
        engine::Log::Error("FreeRewardPop: no grid; the list is empty");
        return;
    }
    engine::GameObject* grid = m_Grid->gameObject();
    const int rows = static_cast<int>(TableDataManager::Instance()->m_FreeRewardlist.size());
    std::vector<FreeRewarditem*> items;
    for (engine::Transform* child : grid->transform()->children()) {
        // Position in this list becomes the table index, so the order of the grid's children
        // decides which object shows which row.
        if (auto* item = child->gameObject()->GetComponent<FreeRewarditem>()) items.push_back(item);
    }
    // One row object per table row.
    while (static_cast<int>(items.size()) < rows) {
        engine::GameObject* row = engine::UILayout::Instantiate(RowLayout, grid);
        // Names go on from the rows already there: with two found and five needed, Row2, Row3 and
        // Row4 are added.
        row->SetName("Row" + std::to_string(items.size()));
        SetLayer(row, grid->layer());
        row->SetActive(true);
        auto* item = row->GetComponent<FreeRewarditem>();
        if (item == nullptr) {
            engine::Log::Error("FreeRewardPop: the row layout has no FreeRewarditem");
            row->SetActive(false);
            // Without the component items would not grow and the loop would never end. The list
            // then stays shorter than the table, which is why the later steps check items.size().
            break;
        }
        items.push_back(item);
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // Rows beyond the table's end are hidden, not destroyed, and can serve again if a later
        // table is longer.
        SetActive(items[static_cast<std::size_t>(i)]->gameObject(), i < rows);
        if (i < rows) items[static_cast<std::size_t>(i)]->Init(i);
    }
    // Has to come before the marker is placed, since the marker copies the height the grid gives
    // to the current row.
    m_Grid->Reposition();
    const GameData* save = economy::Save();
    // Without a save the marker goes to the first row, although no row highlights itself in that
    // case.
    const int now = save != nullptr ? save->FreeRewardnowindex : 0;
    if (m_Current && now >= 0 && now < static_cast<int>(items.size())) {
        const engine::Vector3 marker = m_Current->transform()->position();
        const engine::Vector3 row = items[static_cast<std::size_t>(now)]->transform()->position();
        // Only the height follows the row; the marker keeps its own x, so it moves up and down in
        // its column.
        m_Current->transform()->SetPosition(engine::Vector3(marker.x, row.y, 0.0f));
    }
}

void FreeRewardPop::OkClick() { economy::MoveToTop(*this); }

void FreeRewardPop::RegisterMethods() { engine::Methods::Register("OkClick", &FreeRewardPop::OkClick); }
