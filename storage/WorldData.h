// The world record: the goal family of every stage, which the world map shows as the
// stage's icon. Keys are 1-based stage numbers in decimal ("1", "2", ...); the number of
// entries is the number of stages.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

// Orders stage-number keys by number ("2" before "10") so the world file lists the stages
// in play order; keys that are not plain decimal numbers follow, in text order.
struct StageNumberLess {
    using is_transparent = void;
    static bool IsNumber(std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    bool operator()(std::string_view a, std::string_view b) const {
        const bool na = IsNumber(a);
        const bool nb = IsNumber(b);
        if (na != nb) return na;
        if (na && a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
};

struct WorldData {
    using MissionTypes = std::map<std::string, MissionType, StageNumberLess>;

    WorldData() = default;

    bool operator==(const WorldData&) const = default;

    MissionTypes m_DicMissionType;

    static constexpr auto JsonFields() { return std::make_tuple(ENGINE_JSON_FIELD(WorldData, m_DicMissionType)); }
};
