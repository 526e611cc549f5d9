/*
 * Holds a table of item weights, zero at first, and sums each row twice: over all its columns and
 * over the nine piece columns alone. The sums are stored, so InitTotal has to run again after a
 * change to List_Prob.
 */
#include "storage/MysteryData.h"

#include <algorithm>
#include <limits>

namespace {
// Sums in 64 bits and saturates, so absurd weights in a damaged file cannot overflow.
std::int32_t Saturate(std::int64_t sum) {
    // Weights of 2000000000 and 2000000000 give 2147483647 here, where a bare cast would turn
    // negative.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

MysteryData::MysteryData() : List_Prob(RowCount, std::vector<std::int32_t>(ColumnCount, 0)) {}

void MysteryData::InitTotal() {
    static constexpr MysteryItemType kPieceOnly[] = {
        MysteryItemType::Normal,    MysteryItemType::Line,   MysteryItemType::Bomb,
        MysteryItemType::XLine,     MysteryItemType::Rainbow, MysteryItemType::JellyBear,
        MysteryItemType::Spiral,    MysteryItemType::TimeBomb, MysteryItemType::Chameleon,
    };
    // Sized by the rows really present, and reset so that a repeated call starts afresh.
    total.assign(List_Prob.size(), 0);
    totalonlyItem.assign(List_Prob.size(), 0);
    for (std::size_t row = 0; row < List_Prob.size(); ++row) {
        const auto& weights = List_Prob[row];
        std::int64_t all = 0;
        std::int64_t pieces = 0;
        for (std::int32_t w : weights) all += w;
        for (MysteryItemType column : kPieceOnly) {
            const auto c = static_cast<std::size_t>(column);
            // A row too short to have this column counts it as zero.
            if (c < weights.size()) pieces += weights[c];
        }
        total[row] = Saturate(all);
        totalonlyItem[row] = Saturate(pieces);
    }
}
