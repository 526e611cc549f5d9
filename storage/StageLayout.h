// Counts read from a stage record's layout, not from a live board: the hits the layers of a
// kind take, how many layers or pieces of a kind the stage places, how many steles it holds,
// and the goal counts that follow from them. The goal keeper puts these counts in place of
// the stage's own at every start, and the stage check reads the same counts to refuse a goal
// that would be met before the first move.
//
// Sums are taken in 64 bits and clamped to the int32 range, so absurd defences in a damaged
// file cannot overflow.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "storage/Enums.h"
#include "storage/Stage.h"

class StageLayout {
public:
    // The sum of the positive defences of every layer of that kind.
    static std::int32_t PanelDefence(const Stage& stage, PanelType type);
    // The number of layers of that kind.
    static std::int32_t PanelCount(const Stage& stage, PanelType type);
    // The number of cells whose starting piece is of that kind.
    static std::int32_t ItemCount(const Stage& stage, ItemType type);
    // The steles of the layout, each once: the stele layers whose value is their own cell's
    // index (the other cells of a stele carry the anchor's index).
    static std::int32_t SteleCount(const Stage& stage);
    // The count the layout gives a goal whose family the stage counts: bread, cages,
    // crackers, bottles and trees of OrderN, time bombs of OrderS, wafer floors and ice
    // cream. None when the goal keeps the count written in the stage (or, for jam, when it
    // depends on the live layer kinds).
    static std::optional<std::int32_t> LayoutCount(const Stage& stage, const MissionInfo& goal);
    // The goals a play of the stage starts with: the stele goal of the layout in front when
    // the stage names none, layout counts in place of the written ones (jam aside).
    static std::vector<MissionInfo> StartGoals(const Stage& stage);
};
