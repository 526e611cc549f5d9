// The mystery table: per MysterySettingType row, one weight per MysteryItemType outcome
// (21 columns). Opening a mystery piece draws below the row's total and takes the first
// column whose running sum exceeds the draw. The totals are derived, never serialised.
#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

struct MysteryData {
    static constexpr int RowCount = 10;                                         // MysterySettingType values
    static constexpr int ColumnCount = static_cast<int>(MysteryItemType::Last);  // 21

    // 10 rows of 21 zeros.
    MysteryData();

    // Per row: total = the sum of all weights; totalonlyItem = the sum of the outcomes that
    // are a piece alone (Normal, Line, Bomb, XLine, Rainbow, JellyBear, Spiral, TimeBomb,
    // Chameleon), used where no obstacle may be created. A row of zeros gives 0.
    void InitTotal();

    bool operator==(const MysteryData&) const = default;

    std::vector<std::vector<std::int32_t>> List_Prob;
    std::vector<std::int32_t> total;          // never serialised
    std::vector<std::int32_t> totalonlyItem;  // never serialised

    static constexpr auto JsonFields() { return std::make_tuple(ENGINE_JSON_FIELD(MysteryData, List_Prob)); }
};
