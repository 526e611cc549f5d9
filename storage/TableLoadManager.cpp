/*
 * Runs the table loaders of the shared TableDataManager in one blocking pass, counting finished
 * steps into a fill fraction for the bar.
 */
#include "storage/TableLoadManager.h"

#include "storage/TableDataManager.h"

TableLoadManager::TableLoadManager() { instans = this; }

TableLoadManager::~TableLoadManager() {
    // A manager created later has taken over instans, and destroying the older one must not
    // unregister it.
    if (instans == this) instans = nullptr;
}

void TableLoadManager::Init() {
    TableDataManager& tables = *TableDataManager::Instance();
    tables.Load_LocalizingTable();

    tables.Load_GateWay();
    TableLoadPlus();
    tables.Load_GoldBox();
    TableLoadPlus();
    tables.Load_Shop();
    TableLoadPlus();
    tables.Load_DailyReward();
    TableLoadPlus();
    tables.Load_FoodTruck();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    tables.Load_Achivement();
}

void TableLoadManager::TableLoadPlus() {
    ++m_ProcessCount;
    m_ProgressFill = static_cast<float>(m_ProcessCount) / static_cast<float>(m_MaxProcess);
}
