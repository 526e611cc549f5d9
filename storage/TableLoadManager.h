// The table-loading sequence of a scene of its own, with a progress bar: the localised
// texts, then the gate, gold-box, shop and daily-reward tables (the bar advances after each),
// then the food-truck, mission, price and achievement tables. The bar has ten steps, so it
// stops at 0.4.
//
// Until the engine's timed sequences can be started on scene objects, Init runs the loads at
// once; the sequence's last step, a one-frame wait, has no effect of its own.
#pragma once
#include "platform/core/Singleton.h"

class TableLoadManager {
public:
    // The manager, set when it is created.
    static constexpr engine::InstanceRef<TableLoadManager> instans{};

    static constexpr int m_MaxProcess = 10;

    TableLoadManager();  // registers itself and empties the bar
    ~TableLoadManager();
    TableLoadManager(const TableLoadManager&) = delete;
    TableLoadManager& operator=(const TableLoadManager&) = delete;

    void Init();
    void TableLoadPlus();
    void CheckState() { isStateEnd = true; }
    void CheckVersion() {}

    int m_ProcessCount = 0;
    float m_ProgressFill = 0.0f;  // the bar's fill, 0 to 1
    bool isStateEnd = false;
};
