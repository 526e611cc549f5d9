// The time-bomb step: the first of the special-item steps, and the one that tests the move
// gate (a settle without a kept move goes straight to the Mission decision).
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/SpecialItemSteps.h"
#include "pieces/TimeBombItem.h"

void TimeBombStep::Step_Play() {
    // Gate closed: the stage pieces already acted for this move.
    if (SpecialItmeStep_Before()) return;
    if (TimeBombItem::m_Count > 0) {
        MissionManager* mission = MissionMgr != nullptr ? MissionMgr : MissionManager::Instance;
        for (Board* cell : MatchMgr->m_ListBoard) {
            board = cell;
            if (!cell->IsItemExist()) continue;
            auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_Item.get());
            if (bomb == nullptr || bomb->m_TimeBombCnt() > 0) continue;
            if (mission != nullptr) {
                mission->IsTimeBombOver = true;
                mission->TimeBombOver = bomb;
            }
            break;
        }
    }
    MatchMgr->SetStep(StepType::IceCream);
}
