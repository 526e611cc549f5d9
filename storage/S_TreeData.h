// The tree-drop table: per S_TreeSettingType row, 15 weights, one per piece a grown tree
// block can drop. The totals are derived, never serialised.
#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

struct S_TreeData {
    static constexpr int RowCount = 5;  // S_TreeSettingType values
    static constexpr int ColumnCount = 15;

    // 5 rows of 15 zeros.
    S_TreeData();

    // Per row, the sum of its weights (0 for a row of zeros).
    void InitTotal();

    bool operator==(const S_TreeData&) const = default;

    std::vector<std::vector<std::int32_t>> List_Prob;
    std::vector<std::int32_t> total;  // never serialised

    static constexpr auto JsonFields() { return std::make_tuple(ENGINE_JSON_FIELD(S_TreeData, List_Prob)); }
};
