/*
 * Builds the zeroed weight table and derives one total per row; InitTotal sums List_Prob as it
 * stands, so it has to run again whenever the weights change.
 */
#include "storage/S_TreeData.h"

#include <algorithm>
#include <limits>

S_TreeData::S_TreeData() : List_Prob(RowCount, std::vector<std::int32_t>(ColumnCount, 0)) {}

void S_TreeData::InitTotal() {
    total.assign(List_Prob.size(), 0);
    for (std::size_t row = 0; row < List_Prob.size(); ++row) {
        std::int64_t sum = 0;  // 64 bits and saturated: absurd weights cannot overflow
        for (std::int32_t w : List_Prob[row]) sum += w;
        total[row] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
}
