/*
 * Counts layers, pieces and steles in a stage record and turns them into the goals a play starts
 * with. StartGoals works on a copy of the written goals, adds a stele goal when needed, then lets
 * LayoutCount replace counts; LayoutCount picks the matching counter for a goal. The stage itself
 * is left unchanged.
 */
#include "storage/StageLayout.h"

#include <algorithm>
#include <limits>

namespace {
// Only the upper end is limited, which is enough because the callers pass sums that never go below
// 0. Two defences of 2,000,000,000 add up to 4,000,000,000 and come back as 2,147,483,647.
std::int32_t Clamp(std::int64_t sum) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t StageLayout::PanelDefence(const Stage& stage, PanelType type) {
    std::int64_t sum = 0;
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& p : cell.listinfo) {
            // Layers with defence -1 never break, so adding them would lower the total: 2, 3 and
            // -1 give 5, not 4.
            if (p.paneltype == type && p.defence > 0) sum += p.defence;
        }
    }
    return Clamp(sum);
}

std::int32_t StageLayout::PanelCount(const Stage& stage, PanelType type) {
    std::int64_t count = 0;
    for (const Pannels& cell : stage.panels) {
        count += std::count_if(cell.listinfo.begin(), cell.listinfo.end(),
                               [type](const PanelData& p) { return p.paneltype == type; });
    }
    return Clamp(count);
}

std::int32_t StageLayout::ItemCount(const Stage& stage, ItemType type) {
    return static_cast<std::int32_t>(std::count(stage.items.begin(), stage.items.end(), type));
}

std::int32_t StageLayout::SteleCount(const Stage& stage) {
    std::int64_t count = 0;
    for (int i = 0; i < Stage::CellCount; ++i) {
        for (const PanelData& p : stage.panels[static_cast<std::size_t>(i)].listinfo) {
            // A stele covering cells 10 and 11 stores 10 in both, so only the layer in cell 10
            // matches and the stele counts once.
            if (p.paneltype == PanelType::Stele && p.value == i) ++count;
        }
    }
    return Clamp(count);
}

std::optional<std::int32_t> StageLayout::LayoutCount(const Stage& stage, const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN:
            // No value differs from a value of 0: none leaves the written count alone, while 0
            // replaces it.
            if (!stage.isOrderNMission) return std::nullopt;
            switch (goal.kind) {
                case MissionKind::Bread: return PanelDefence(stage, PanelType::Bread_Block);
                case MissionKind::LollyCage: return PanelDefence(stage, PanelType::Lolly_Cage);
                case MissionKind::IceCage: return PanelDefence(stage, PanelType::Ice_Cage);
                case MissionKind::Cracker: return PanelCount(stage, PanelType::Cracker);  // one per cracker
                case MissionKind::Bottle: return PanelDefence(stage, PanelType::Bottle_Cage);
                case MissionKind::S_Tree: return PanelDefence(stage, PanelType::S_Tree);
                default: return std::nullopt;  // colours, donuts, spirals: as written
            }
        case MissionType::OrderS:
            if (!stage.isOrderSMission || goal.kind != MissionKind::TimeBomb) return std::nullopt;
            return ItemCount(stage, ItemType::TimeBomb);
        case MissionType::Wafer:
            if (!stage.isWaferMission) return std::nullopt;
            return PanelDefence(stage, PanelType::Wafer_floor);
        case MissionType::IceCream:
            if (!stage.isIceCreamMission) return std::nullopt;
            return PanelDefence(stage, PanelType::IceCream_Block);
        default: return std::nullopt;
    }
}

std::vector<MissionInfo> StageLayout::StartGoals(const Stage& stage) {
    std::vector<MissionInfo> goals = stage.missionInfo;
    bool hasStele = false;
    for (const MissionInfo& g : goals) hasStele = hasStele || g.type == MissionType::Stele;
    if (!hasStele) {
        if (const std::int32_t steles = SteleCount(stage); steles > 0) {
            goals.insert(goals.begin(), MissionInfo{MissionType::Stele, MissionKind::Stele, steles});
        }
    }
    for (MissionInfo& g : goals) {
        // A stele goal gets no layout count, so the number set above stays.
        if (auto count = LayoutCount(stage, g)) g.count = *count;
    }
    return goals;
}
