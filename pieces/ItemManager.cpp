/*
 * Hands out pooled pieces and decides when a refill may make one of the stage-piece kinds. Each
 * kind's question packs the current stage's limits into a SpawnRule and passes it, with that
 * kind's window and live count, to the shared IsCreate, where the limits are tested. A yes changes
 * the window straight away; the IntervalApply calls close the move and decide whether the window
 * starts over. CreateItem is a separate step that neither reads nor changes the windows.
 */
#include "pieces/ItemManager.h"

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ChameleonItem.h"
#include "pieces/DonutItem.h"
#include "pieces/KeyItem.h"
#include "pieces/MysteryItem.h"
#include "pieces/SpiralItem.h"
#include "pieces/TimeBombItem.h"
#include "platform/core/Log.h"
#include "shell/stage/ObjectPool.h"
#include "storage/DataManager.h"

void ItemManager::Awake() { Instance = this; }

void ItemManager::OnDestroy() {
    // Another manager may already have put itself in Instance; clearing it without this test would
    // drop that one.
    if (Instance == this) Instance = nullptr;
}

void ItemManager::Init() {
    m_Spiral.Interval = m_Spiral.SpawnCnt = 0;
    m_Donut.Interval = m_Donut.SpawnCnt = 0;
    m_TimeBomb.Interval = m_TimeBomb.SpawnCnt = 0;
    // The optional stays filled after the first call, so later stages reuse the table and
    // InitTotal runs once, right after the load.
    if (!m_MysteryData) {
        m_MysteryData = DataManager::LoadMysteryData(0);
        m_MysteryData->InitTotal();
    }
    if (!m_S_TreeData) {
        m_S_TreeData = DataManager::LoadSTreeData(0);
        m_S_TreeData->InitTotal();
    }
}

engine::GameObject* ItemManager::CreateItem(ItemType type) {
    for (const ItemObj& row : List_Item) {
        if (row.m_ItemType != type) continue;
        MatchManager* mm = MatchManager::Instance;
        // A missing template, pool, match manager or board object also ends the search, so the
        // error below is logged for these as well as for a kind without a row.
        if (row.m_ItemObj.get() == nullptr || ObjectPool::Instance == nullptr || mm == nullptr || !mm->GameField) break;
        return ObjectPool::Instance->GetObject(row.m_ItemObj.get(), mm->GameField->transform());
    }
    engine::Log::Error("ItemManager.CreateItem: no template for piece kind " + std::string(engine::EnumName(type)));
    return nullptr;
}

void ItemManager::Init_ObjectPool_Item() {
    if (ObjectPool::Instance == nullptr) return;
    for (const ItemObj& row : List_Item) {
        // Takes the first Normal row, the same one CreateItem clones, so both calls name the same
        // template to the pool.
        if (row.m_ItemType != ItemType::Normal) continue;
        ObjectPool::Instance->Restore_Obj(row.m_ItemObj.get());
        return;
    }
}

// ---- spawn windows ----

void ItemManager::SpawnWindow::IntervalApply() {
    // A move that made a piece becomes move 1 of a new window; a move without one only lengthens
    // the current window. With a rule interval of 3, a piece made in this move leaves Interval at
    // 1, and two more moves without one bring it to 3, when IsCreate lets the kind through again.
    if (Create) {
        Create = false;
        Interval = 1;
        SpawnCnt = 0;
    } else {
        Interval += 1;
    }
}

void ItemManager::SpawnWindow::CreateApply() {
    // Interval is left alone until the move is closed, so one move can make several pieces before
    // the window starts over.
    Create = true;
    SpawnCnt += 1;
}

void ItemManager::Spiral_IntervalApply() { m_Spiral.IntervalApply(); }
void ItemManager::Donut_IntervalApply() { m_Donut.IntervalApply(); }
void ItemManager::TimeBomb_IntervalApply() { m_TimeBomb.IntervalApply(); }
void ItemManager::Mystery_IntervalApply() { m_Mystery.IntervalApply(); }
void ItemManager::Chameleon_IntervalApply() { m_Chameleon.IntervalApply(); }
void ItemManager::Key_IntervalApply() { m_Key.IntervalApply(); }

void ItemManager::Spiral_ItemCreateApply() { m_Spiral.CreateApply(); }
void ItemManager::Donut_ItemCreateApply() { m_Donut.CreateApply(); }
void ItemManager::TimeBomb_ItemCreateApply() { m_TimeBomb.CreateApply(); }
void ItemManager::Mystery_ItemCreateApply() { m_Mystery.CreateApply(); }
void ItemManager::Chameleon_ItemCreateApply() { m_Chameleon.CreateApply(); }
void ItemManager::Key_ItemCreateApply() { m_Key.CreateApply(); }

const Stage* ItemManager::CurrentStage() const {
    const MatchManager* mm = MatchManager::Instance;
    return mm != nullptr ? mm->m_CSD.get() : nullptr;
}

bool ItemManager::IsCreate(SpawnWindow& window, const SpawnRule& rule, int liveCount, const Board* bd,
                           bool columnTest, bool refuseInBonusTime) {
    if (bd == nullptr) return false;
    // The range test on X must come before the lookup, as X indexes the spawn line. Without
    // columnTest neither is evaluated.
    if (columnTest && (bd->X < 0 || bd->X >= Stage::LineCount || !(*rule.spawnLine)[static_cast<std::size_t>(bd->X)])) {
        return false;
    }
    if (liveCount >= rule.maxExist) return false;
    if (window.Interval < rule.interval) return false;
    // Below the minimum the count per window is ignored, though the interval above still holds.
    // With minExist 1, spawnCnt 2 and two pieces made, a live count of 0 passes and a live count
    // of 1 is refused.
    if (liveCount >= rule.minExist && window.SpawnCnt >= rule.spawnCnt) return false;
    if (refuseInBonusTime && MatchManager::Instance->m_MatchState == MatchState::BonusTime) return false;
    // Counting comes after every refusal, so only a yes uses up the window. Ask only when the
    // piece will really be made.
    window.CreateApply();
    return true;
}

bool ItemManager::IsCreateSpiral(const Board* bd, bool istop) {
    const Stage* s = CurrentStage();
    if (s == nullptr) return false;
    // Passing istop as the column test means a spiral that spawns below the head of a column
    // ignores the spawn columns.
    return IsCreate(m_Spiral, {&s->SpiralSpawnLine, s->Spiral_MinExist, s->Spiral_MaxExist, s->Spiral_Interval, s->Spiral_SpawnCnt},
                    SpiralItem::m_Count, bd, istop, false);
}

bool ItemManager::IsCreateDonut(const Board* bd) {
    const Stage* s = CurrentStage();
    if (s == nullptr) return false;
    return IsCreate(m_Donut, {&s->DonutSpawnLine, s->Donut_MinExist, s->Donut_MaxExist, s->Donut_Interval, s->Donut_SpawnCnt},
                    DonutItem::m_Count, bd, true, false);
}

bool ItemManager::IsCreateTimeBomb(const Board* bd, bool istop) {
    const Stage* s = CurrentStage();
    if (s == nullptr) return false;
    return IsCreate(m_TimeBomb,
                    {&s->TimeBombSpawnLine, s->TimeBomb_MinExist, s->TimeBomb_MaxExist, s->TimeBomb_Interval,
                     s->TimeBomb_SpawnCnt},
                    TimeBombItem::m_Count, bd, istop, true);
}

bool ItemManager::IsCreateMystery(const Board* bd) {
    const Stage* s = CurrentStage();
    if (s == nullptr) return false;
    return IsCreate(m_Mystery,
                    {&s->MysterySpawnLine, s->Mystery_MinExist, s->Mystery_MaxExist, s->Mystery_Interval, s->Mystery_SpawnCnt},
                    MysteryItem::m_Count, bd, true, true);
}

bool ItemManager::IsCreateChameleon(const Board* bd) {
    const Stage* s = CurrentStage();
    if (s == nullptr) return false;
    return IsCreate(m_Chameleon,
                    {&s->ChameleonSpawnLine, s->Chameleon_MinExist, s->Chameleon_MaxExist, s->Chameleon_Interval,
                     s->Chameleon_SpawnCnt},
                    ChameleonItem::m_Count, bd, true, true);
}

bool ItemManager::IsCreateKey(const Board* bd, bool istop) {
    const Stage* s = CurrentStage();
    // Tested ahead of IsCreate, so a refusal for want of a cage leaves the key window uncounted.
    if (s == nullptr || Board::m_ListBottlePanel.empty()) return false;
    return IsCreate(m_Key, {&s->KeySpawnLine, s->Key_MinExist, s->Key_MaxExist, s->Key_Interval, s->Key_SpawnCnt},
                    KeyItem::m_Count, bd, istop, true);
}
