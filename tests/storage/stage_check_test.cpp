// The stage check: bad stages are refused at load with the rule they break, and the goals of
// every family that a real stage names (counts written or taken from the layout) pass.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "platform/json/JsonWriter.h"
#include "stage_test_util.h"
#include "storage/DataManager.h"
#include "storage/StageCheck.h"

using engine::Log;
using engine::LogLevel;
using stagetest::StageFilesTest;

namespace {
// Applies small changes to a playable stage and compares the rule that StageCheck::Check reports
// with the expected one; a second test sends bad stages through DataManager::LoadStage and looks
// for the rule name in the log. Check returns a single fault, so a row should leave the rest of
// the stage valid, or another rule could be reported in its place. Rows do not depend on their
// order, because each starts from a new golden stage.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// The golden stage: five colours in play, a red, a bread and a donut goal.
Stage Base() { return stagetest::GoldenStage(); }

// Replaces the golden goals, so the outcome depends on this one goal and not on the red, bread and
// donut goals.
void OnlyGoal(Stage& s, MissionInfo goal) { s.missionInfo = {goal}; }

// A stele of one cell at cell index i (its value names its own cell).
void PutStele(Stage& s, int i) { s.panels[static_cast<std::size_t>(i)].listinfo.push_back({PanelType::Stele, 1, i, ""}); }

struct Case {
    const char* what;
    const char* rule;  // empty: the stage passes
    std::function<void(Stage&)> change;
};
}  // namespace

TEST(StageCheckTest, EachBadStageBreaksItsRuleAndGoodGoalsOfEveryFamilyPass) {
    const Case cases[] = {
        {"the golden stage", "", [](Stage&) {}},
        {"an empty record", "colours in play", [](Stage& s) { s = Stage(); }},
        {"two colours in play", "colours in play", [](Stage& s) { s.appearColor = {true, false, false, true, false, false}; }},
        {"no colour in play", "colours in play", [](Stage& s) { s.appearColor = {}; }},
        {"three colours in play", "", [](Stage& s) { s.appearColor = {true, true, true, false, false, false}; }},
        {"no move", "move limit", [](Stage& s) { s.limit_Move = 0; }},
        {"-5 moves", "move limit", [](Stage& s) { s.limit_Move = -5; }},
        {"the largest move limit", "move limit", [](Stage& s) { s.limit_Move = kIntMax; }},
        {"the bound of moves", "", [](Stage& s) { s.limit_Move = StageCheck::MaxMoveLimit; }},
        {"falling star scores", "star scores", [](Stage& s) { s.scoreStar2 = s.scoreStar1; }},
        {"negative star scores", "star scores", [](Stage& s) { s.scoreStar1 = -2, s.scoreStar2 = -1, s.scoreStar3 = 0; }},
        {"no goal", "goals", [](Stage& s) { s.missionInfo.clear(); }},
        {"five goals", "goals", [](Stage& s) { s.missionInfo.resize(5, {MissionType::OrderN, MissionKind::Red, 5}); }},
        {"four goals and a stele", "goals",
         [](Stage& s) {
             // The three golden goals and this one make four. The stele counts as a goal without
             // an entry in missionInfo, so the total is five, the number refused in the row above.
             s.missionInfo.push_back({MissionType::OrderN, MissionKind::Blue, 5});
             PutStele(s, 60);
         }},
        {"a goal count of -3", "goal count", [](Stage& s) { s.missionInfo[0].count = -3; }},
        {"a goal count of 0", "goal count", [](Stage& s) { s.missionInfo[0].count = 0; }},
        {"the largest goal count", "goal count", [](Stage& s) { s.missionInfo[0].count = kIntMax; }},
        {"a bread goal without bread", "goal count",
         [](Stage& s) { s.panels[30].listinfo.pop_back(); }},
        {"a colour goal for a colour not in play", "colour goal",
         [](Stage& s) { s.missionInfo[0].kind = MissionKind::Orange; }},
        {"a goal of a family the stage does not count", "goal family",
         [](Stage& s) { s.missionInfo.push_back({MissionType::Food, MissionKind::StrawberryCake, 3}); }},
        {"a food goal that names no food", "goal kind",
         [](Stage& s) {
             // With the flag set the food family is accepted, which leaves the kind Red as the
             // fault. The row above leaves the flag unset and stops at the family rule.
             s.isFoodMission = true;
             s.missionInfo.push_back({MissionType::Food, MissionKind::Red, 3});
         }},
        {"a colour goal of the score family", "goal kind",
         [](Stage& s) { s.missionInfo.push_back({MissionType::Score, MissionKind::Red, 3}); }},
        {"a score goal beyond the bound", "goal count",
         [](Stage& s) { s.missionInfo.push_back({MissionType::Score, MissionKind::Score, StageCheck::MaxScoreGoal + 1}); }},

        // Goals that real stages name.
        {"a score goal", "",
         [](Stage& s) { OnlyGoal(s, {MissionType::Score, MissionKind::Score, 50000}); }},
        {"steles and no stele goal", "",
         [](Stage& s) {
             // The list is empty, yet the stage passes, because the stele on the board supplies
             // the goal that the "goals" rule asks for.
             s.missionInfo.clear();
             PutStele(s, 60);
         }},
        {"a bread goal counted from the layout", "", [](Stage& s) { s.missionInfo[1].count = 0; }},
        {"special-piece and time-bomb goals", "",
         [](Stage& s) {
             s.isOrderSMission = true;
             // The time-bomb goal below has a count of 0, which means counted from the layout;
             // this one cell makes it 1.
             s.items[60] = ItemType::TimeBomb;
             s.missionInfo = {{MissionType::OrderS, MissionKind::Bomb_Line, 2}, {MissionType::OrderS, MissionKind::TimeBomb, 0}};
         }},
        {"a time-bomb goal without time bombs", "goal count",
         [](Stage& s) {
             s.isOrderSMission = true;
             // The written 5 does not help: with no time bomb in the layout the goal is refused.
             OnlyGoal(s, {MissionType::OrderS, MissionKind::TimeBomb, 5});
         }},
        {"wafer and ice-cream goals from the layout", "",
         [](Stage& s) {
             // Both goals below are written with a count of 0, so each needs its family flag and
             // one panel to be counted from the layout.
             s.isWaferMission = s.isIceCreamMission = true;
             s.panels[60].listinfo.push_back({PanelType::Wafer_floor, 1, 0, ""});
             s.panels[61].listinfo.push_back({PanelType::IceCream_Block, 1, 0, ""});
             s.missionInfo = {{MissionType::Wafer, MissionKind::Wafer, 0}, {MissionType::IceCream, MissionKind::IceCream, 0}};
         }},
        {"food, bear and jam goals", "",
         [](Stage& s) {
             // Each of the three goals needs the flag of its family, or the row would break the
             // "goal family" rule.
             s.isFoodMission = s.isBearMission = s.isJamMission = true;
             s.missionInfo = {{MissionType::Food, MissionKind::Hamburger, 4},
                              {MissionType::Bear, MissionKind::Bear, 3},
                              {MissionType::Jam, MissionKind::Jam, 0}};  // counted on the live board
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy per row keeps a change, such as a cleared goal list or an added panel, out of
        // the rows that follow.
        Stage s = Base();
        c.change(s);
        const StageCheck::Fault fault = StageCheck::Check(s);
        // A passing row has an empty rule, so this line also checks that no rule is named when the
        // stage is accepted.
        EXPECT_EQ(fault.rule, c.rule) << fault.Text();
        if (fault.Ok()) continue;
        EXPECT_FALSE(fault.detail.empty());
        // Play rules are no read errors: any reader still builds the record.
        EXPECT_TRUE(StageCheck::Check(s, StageCheck::Scope::Shape).Ok());
    }
}

TEST_F(StageFilesTest, LoadStageRefusesABadStageNamingTheStageAndTheRule) {
    Stage twoColours = stagetest::GoldenStage();
    twoColours.appearColor = {false, false, true, true, false, false};
    PutResource("Data/Stage/12.txt", DataManager::Contraction(engine::json::ToJson(twoColours)));
    // An empty object is valid JSON and still builds a record, so the refusal comes from the
    // colour rule and not from a read error.
    PutResource("Data/Stage/13.txt", "{}");
    for (const auto& [stage, rule] : {std::pair{12, "colours in play"}, std::pair{13, "colours in play"}}) {
        SCOPED_TRACE(stage);
        // Created inside the loop so that the error count below belongs to one stage.
        Log::Capture cap;
        EXPECT_FALSE(DataManager::LoadStage(stage, 0).has_value());
        EXPECT_TRUE(cap.Contains("stage " + std::to_string(stage) + " is refused by the stage rule \"" + rule + "\"",
                                 LogLevel::Error));
        // One refusal gives one error; a second message from another layer of the load would fail
        // here.
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    }
}
