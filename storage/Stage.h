// The stage record: the content of one stage file (layout of pieces, colours and obstacle
// layers of the 9 by 9 board, drop directions, spawn columns and rows, colours in play,
// star scores, move limit, goals, the spawn rules of every stage piece and the fields of
// the secured-stage layer), and its companion records: a cell's obstacle list `Pannels`
// with its entries `PanelData`, and the goal `MissionInfo`.
//
// Every per-cell array is in cell-index order: index = x + 9*y, x the column 0-8 from the
// left, y the row 0-8 from the top. Column flags are indexed by x, row flags by y.
// The fields' order is the order of the members in a stage file.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Fields.h"
#include "storage/Enums.h"

// One obstacle layer of a cell.
struct PanelData {
    PanelType paneltype = PanelType::Default_Full;
    std::int32_t defence = 0;   // hits before it breaks; -1 for a ground layer that never breaks
    std::int32_t value = 0;     // the kind's extra number (warp pairing, a stele's value)
    std::string addData;        // the kind's extra settings as JSON text; empty when it has none

    bool operator==(const PanelData&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(PanelData, paneltype), ENGINE_JSON_FIELD(PanelData, defence),
                               ENGINE_JSON_FIELD(PanelData, value), ENGINE_JSON_FIELD(PanelData, addData));
    }
};

// One cell's obstacle list, in the order in which the cell's layers are built.
struct Pannels {
    std::vector<PanelData> listinfo;

    bool operator==(const Pannels&) const = default;

    static constexpr auto JsonFields() { return std::make_tuple(ENGINE_JSON_FIELD(Pannels, listinfo)); }
};

// One goal of a stage.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    std::int32_t count = 0;

    void Copy(const MissionInfo& info) {
        type = info.type;
        kind = info.kind;
        count = info.count;
    }

    bool operator==(const MissionInfo&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(MissionInfo, type), ENGINE_JSON_FIELD(MissionInfo, kind),
                               ENGINE_JSON_FIELD(MissionInfo, count));
    }
};

struct Stage {
    static constexpr int CellCount = 81;
    static constexpr int LineCount = 9;
    static constexpr int ColorCount = 6;

    using CellItems = std::array<ItemType, CellCount>;
    using CellColors = std::array<ColorType, CellCount>;
    using CellPanels = std::array<Pannels, CellCount>;
    using LineFlags = std::array<bool, LineCount>;
    // Row flags: a stage without gravity is written without them (none), and reading a
    // file that lacks them gives all on.
    using RowFlags = std::optional<LineFlags>;

    Stage();

    // Appends 81 entries that each hold the single direction U. The board uses the first
    // 81 entries, so entries already present take precedence.
    void CreateGravity();

    bool operator==(const Stage&) const = default;

    // Per cell, the sides it takes falling pieces from; the first is its drop direction;
    // an entry List marks the start of a drop list.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    bool isUseGravity = false;
    CellPanels panels;
    CellItems items;
    CellColors colors;
    std::vector<std::int32_t> focus;  // cells highlighted when the stage opens
    LineFlags defaultSpawnLine{};
    LineFlags foodSpawnLine{};
    LineFlags SpiralSpawnLine{};
    LineFlags DonutSpawnLine{};
    LineFlags TimeBombSpawnLine{};
    LineFlags MysterySpawnLine{};
    LineFlags ChameleonSpawnLine{};
    LineFlags KeySpawnLine{};
    RowFlags defaultSpawnLineY;
    RowFlags foodSpawnLineY;
    RowFlags SpiralSpawnLineY;
    RowFlags DonutSpawnLineY;
    RowFlags TimeBombSpawnLineY;
    RowFlags MysterySpawnLineY;
    RowFlags ChameleonSpawnLineY;
    RowFlags KeySpawnLineY;
    std::array<bool, ColorCount> appearColor{};  // entry i: colour i + 1 is in play
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    std::int32_t limit_Move = 0;
    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    bool isScoreMission = false;
    std::vector<MissionInfo> missionInfo;
    std::int32_t food_MaxExist = 0;
    std::int32_t food_Interval = 0;
    std::int32_t food_SpawnCnt = 0;
    std::int32_t Spiral_MinExist = 0;
    std::int32_t Spiral_MaxExist = 0;
    std::int32_t Spiral_Interval = 0;
    std::int32_t Spiral_SpawnCnt = 0;
    std::int32_t Donut_MinExist = 0;
    std::int32_t Donut_MaxExist = 0;
    std::int32_t Donut_Interval = 0;
    std::int32_t Donut_SpawnCnt = 0;
    std::int32_t TimeBomb_MinExist = 0;
    std::int32_t TimeBomb_MaxExist = 0;
    std::int32_t TimeBomb_Interval = 0;
    std::int32_t TimeBomb_SpawnCnt = 0;
    std::int32_t TimeBomb_FirstCount = 15;
    std::int32_t Bear_MaxExist = 0;
    std::int32_t Bear_Interval = 0;
    std::int32_t IceCream_Interval = 1;
    std::int32_t IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    std::int32_t Mystery_MinExist = 0;
    std::int32_t Mystery_MaxExist = 0;
    std::int32_t Mystery_Interval = 0;
    std::int32_t Mystery_SpawnCnt = 0;
    std::int32_t Chameleon_MinExist = 0;
    std::int32_t Chameleon_MaxExist = 0;
    std::int32_t Chameleon_Interval = 0;
    std::int32_t Chameleon_SpawnCnt = 0;
    std::int32_t Key_MinExist = 0;
    std::int32_t Key_MaxExist = 0;
    std::int32_t Key_Interval = 0;
    std::int32_t Key_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    std::array<ItemType, 4> GlimmetTreeItem;
    std::array<ColorType, 4> GlimmetTreeItemColor;
    // Secured-stage layer: key number, token and the enciphered permutations of
    // items, colors and panels. Empty in an unsecured stage.
    std::int32_t _SRKey = 0;
    std::string _SecurityKey;
    std::string _ORIKey;
    std::string _ORCKey;
    std::string _ORPKey;

    static constexpr auto JsonFields() {
#define STAGE_FIELD(member) ENGINE_JSON_FIELD(Stage, member)
        return std::make_tuple(
            STAGE_FIELD(DropDirs), STAGE_FIELD(isUseGravity), STAGE_FIELD(panels), STAGE_FIELD(items),
            STAGE_FIELD(colors), STAGE_FIELD(focus), STAGE_FIELD(defaultSpawnLine), STAGE_FIELD(foodSpawnLine),
            STAGE_FIELD(SpiralSpawnLine), STAGE_FIELD(DonutSpawnLine), STAGE_FIELD(TimeBombSpawnLine),
            STAGE_FIELD(MysterySpawnLine), STAGE_FIELD(ChameleonSpawnLine), STAGE_FIELD(KeySpawnLine),
            STAGE_FIELD(defaultSpawnLineY), STAGE_FIELD(foodSpawnLineY), STAGE_FIELD(SpiralSpawnLineY),
            STAGE_FIELD(DonutSpawnLineY), STAGE_FIELD(TimeBombSpawnLineY), STAGE_FIELD(MysterySpawnLineY),
            STAGE_FIELD(ChameleonSpawnLineY), STAGE_FIELD(KeySpawnLineY), STAGE_FIELD(appearColor),
            STAGE_FIELD(scoreStar1), STAGE_FIELD(scoreStar2), STAGE_FIELD(scoreStar3), STAGE_FIELD(limit_Move),
            STAGE_FIELD(missionType), STAGE_FIELD(isOrderNMission), STAGE_FIELD(isOrderSMission),
            STAGE_FIELD(isWaferMission), STAGE_FIELD(isFoodMission), STAGE_FIELD(isBearMission),
            STAGE_FIELD(isIceCreamMission), STAGE_FIELD(isJamMission), STAGE_FIELD(isScoreMission),
            STAGE_FIELD(missionInfo), STAGE_FIELD(food_MaxExist), STAGE_FIELD(food_Interval),
            STAGE_FIELD(food_SpawnCnt), STAGE_FIELD(Spiral_MinExist), STAGE_FIELD(Spiral_MaxExist),
            STAGE_FIELD(Spiral_Interval), STAGE_FIELD(Spiral_SpawnCnt), STAGE_FIELD(Donut_MinExist),
            STAGE_FIELD(Donut_MaxExist), STAGE_FIELD(Donut_Interval), STAGE_FIELD(Donut_SpawnCnt),
            STAGE_FIELD(TimeBomb_MinExist), STAGE_FIELD(TimeBomb_MaxExist), STAGE_FIELD(TimeBomb_Interval),
            STAGE_FIELD(TimeBomb_SpawnCnt), STAGE_FIELD(TimeBomb_FirstCount), STAGE_FIELD(Bear_MaxExist),
            STAGE_FIELD(Bear_Interval), STAGE_FIELD(IceCream_Interval), STAGE_FIELD(IceCreamCreator_Interval),
            STAGE_FIELD(Mystery_SettingType), STAGE_FIELD(Mystery_MinExist), STAGE_FIELD(Mystery_MaxExist),
            STAGE_FIELD(Mystery_Interval), STAGE_FIELD(Mystery_SpawnCnt), STAGE_FIELD(Chameleon_MinExist),
            STAGE_FIELD(Chameleon_MaxExist), STAGE_FIELD(Chameleon_Interval), STAGE_FIELD(Chameleon_SpawnCnt),
            STAGE_FIELD(Key_MinExist), STAGE_FIELD(Key_MaxExist), STAGE_FIELD(Key_Interval),
            STAGE_FIELD(Key_SpawnCnt), STAGE_FIELD(S_Tree_SettingType), STAGE_FIELD(GlimmetTreeItem),
            STAGE_FIELD(GlimmetTreeItemColor), STAGE_FIELD(_SRKey), STAGE_FIELD(_SecurityKey),
            STAGE_FIELD(_ORIKey), STAGE_FIELD(_ORCKey), STAGE_FIELD(_ORPKey));
#undef STAGE_FIELD
    }
};
