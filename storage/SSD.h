// The per-stage record of the player save: best score, best stars, failures since the last
// clear (they drive the difficulty easing) and the play totals of one stage. Stored by
// GameData as pretty JSON under the secure preference "SSD_" + stage number.
#pragma once
#include <cstdint>
#include <tuple>

#include "platform/json/Fields.h"

struct SSD {
    std::int32_t BestScore = 0;
    std::int32_t BestStartCnt = 0;  // best stars, 0 to 3
    std::int32_t FailCount = 0;
    std::int32_t TotalPlayCnt = 0;
    std::int32_t TotalClearCnt = 0;
    std::int32_t TotalFailCnt = 0;

    // Zeroes the best score, the best stars and the fail count; the totals stay.
    void Init() {
        BestScore = 0;
        BestStartCnt = 0;
        FailCount = 0;
    }
    void Copy(const SSD& s) { *this = s; }

    bool operator==(const SSD&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(SSD, BestScore), ENGINE_JSON_FIELD(SSD, BestStartCnt),
                               ENGINE_JSON_FIELD(SSD, FailCount), ENGINE_JSON_FIELD(SSD, TotalPlayCnt),
                               ENGINE_JSON_FIELD(SSD, TotalClearCnt), ENGINE_JSON_FIELD(SSD, TotalFailCnt));
    }
};
