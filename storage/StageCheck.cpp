/*
 * Runs a stage record through a table of rules and reports the first one it breaks. Each rule is a
 * plain function that returns an empty string when satisfied and a description otherwise, and
 * Check walks kRules in order, skipping rules outside the requested scope. The goal rules judge
 * the list from StageLayout::StartGoals rather than the raw missionInfo, so they see the added
 * stele goal and the counts taken from the layout. Nothing here changes the stage.
 */
#include "storage/StageCheck.h"

#include <string>
#include <string_view>

#include "platform/json/EnumNames.h"
#include "storage/StageLayout.h"

namespace {

using Scope = StageCheck::Scope;

// A rule's finding: empty when the record keeps it, else what breaks it.
using RuleFn = std::string (*)(const Stage&);

struct Rule {
    std::string_view name;
    Scope scope;
    RuleFn check;
};

// Numbers goals from 1, so index 0 reads as "goal 1". The index is a position in the StartGoals
// list, where an added stele goal comes first and shifts the written goals by one.
std::string GoalName(std::size_t index, const MissionInfo& g) {
    return "goal " + std::to_string(index + 1) + " (" + std::string(engine::EnumName(g.type)) + " " +
           std::string(engine::EnumName(g.kind)) + ")";
}

// Both ends count. The callers depend on the declaration order of MissionKind: a kind added
// between two named ends joins that family's range.
bool InRange(MissionKind kind, MissionKind first, MissionKind last) { return kind >= first && kind <= last; }

bool IsColourKind(MissionKind kind) { return InRange(kind, MissionKind::Red, MissionKind::Orange); }

// The kinds a goal family counts: what its pieces and layers report.
bool KindOfFamily(MissionType type, MissionKind kind) {
    switch (type) {
        case MissionType::OrderN:  // colours, donuts, spirals, covers, cages, crackers, bottles, trees
            return InRange(kind, MissionKind::Red, MissionKind::S_Tree);
        case MissionType::OrderS:  // special pieces, their combinations, time bombs
            return InRange(kind, MissionKind::Line, MissionKind::TimeBomb);
        case MissionType::Wafer: return kind == MissionKind::Wafer;
        case MissionType::Food: return InRange(kind, MissionKind::StrawberryCake, MissionKind::Hamburger);
        case MissionType::Bear: return kind == MissionKind::Bear;
        case MissionType::IceCream: return kind == MissionKind::IceCream;
        case MissionType::Jam: return kind == MissionKind::Jam;
        case MissionType::Stele: return kind == MissionKind::Stele;
        case MissionType::Score: return kind == MissionKind::Score;
    }
    // Reached only when type holds a value that none of the cases names, so such a goal is
    // refused.
    return false;
}

// The stage flag that makes reports of a goal family count; null for families that always
// count (steles, score).
const bool* FamilyFlag(const Stage& s, MissionType type) {
    switch (type) {
        case MissionType::OrderN: return &s.isOrderNMission;
        case MissionType::OrderS: return &s.isOrderSMission;
        case MissionType::Wafer: return &s.isWaferMission;
        case MissionType::Food: return &s.isFoodMission;
        case MissionType::Bear: return &s.isBearMission;
        case MissionType::IceCream: return &s.isIceCreamMission;
        case MissionType::Jam: return &s.isJamMission;
        default: return nullptr;
    }
}

std::string DropDirsRule(const Stage& s) {
    const std::size_t cells = Stage::CellCount;
    // An empty list passes here, since a stage without gravity may leave it out; otherwise a size
    // such as 80 is refused.
    if (!s.DropDirs.empty() && s.DropDirs.size() != cells) {
        return "has " + std::to_string(s.DropDirs.size()) + " entries, expected 81";
    }
    if (s.isUseGravity && s.DropDirs.empty()) return "isUseGravity is set but DropDirs is empty";
    for (std::size_t i = 0; i < s.DropDirs.size(); ++i) {
        if (s.DropDirs[i].empty()) return "cell " + std::to_string(i) + " has no drop direction";
    }
    return {};
}

std::string FocusRule(const Stage& s) {
    for (std::size_t i = 0; i < s.focus.size(); ++i) {
        if (s.focus[i] < 0 || s.focus[i] >= Stage::CellCount) {
            return "entry " + std::to_string(i) + " names cell " + std::to_string(s.focus[i]) + ", which is not on the board";
        }
    }
    return {};
}

std::string ColoursRule(const Stage& s) {
    int colours = 0;
    for (bool on : s.appearColor) colours += on ? 1 : 0;
    if (colours >= StageCheck::MinColours) return {};
    return std::to_string(colours) + " colours are in play; a stage needs at least " +
           std::to_string(StageCheck::MinColours);
}

std::string MoveLimitRule(const Stage& s) {
    if (s.limit_Move >= 1 && s.limit_Move <= StageCheck::MaxMoveLimit) return {};
    return std::to_string(s.limit_Move) + " moves; a stage has 1 to " + std::to_string(StageCheck::MaxMoveLimit);
}

std::string StarScoresRule(const Stage& s) {
    // The strict comparisons refuse equal scores: 0, 100, 200 passes, while 100, 100, 200 fails,
    // and so does a record left at its default of three zeros.
    if (0 <= s.scoreStar1 && s.scoreStar1 < s.scoreStar2 && s.scoreStar2 < s.scoreStar3) return {};
    return std::to_string(s.scoreStar1) + ", " + std::to_string(s.scoreStar2) + ", " + std::to_string(s.scoreStar3) +
           "; the three star scores must rise from 0 or more";
}

std::string GoalListRule(const Stage& s) {
    // StartGoals may add a stele goal, so four written goals plus steles in the layout make five
    // and are refused, while a stage with no written goal passes if it has steles.
    const std::size_t goals = StageLayout::StartGoals(s).size();
    if (goals == 0) return "the stage has no goal";
    if (goals > static_cast<std::size_t>(StageCheck::MaxGoals)) {
        return std::to_string(goals) + " goals (a stele goal of the layout included); the goal bar has " +
               std::to_string(StageCheck::MaxGoals) + " slots";
    }
    return {};
}

std::string GoalFamilyRule(const Stage& s) {
    const auto goals = StageLayout::StartGoals(s);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const bool* flag = FamilyFlag(s, goals[i].type);
        if (flag != nullptr && !*flag) {
            return GoalName(i, goals[i]) + " is of a family the stage does not count (its is" +
                   std::string(engine::EnumName(goals[i].type)) + "Mission flag is off)";
        }
    }
    return {};
}

std::string GoalCountRule(const Stage& s) {
    const auto goals = StageLayout::StartGoals(s);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const MissionInfo& g = goals[i];
        // A jam goal counts the cells jam can still cover on the live board.
        if (g.type == MissionType::Jam && s.isJamMission) continue;
        const std::int32_t most = g.type == MissionType::Score ? StageCheck::MaxScoreGoal : StageCheck::MaxGoalCount;
        // The count is already the layout's where LayoutCount gives one, so a cracker goal on a
        // stage without crackers arrives as 0 and is refused.
        if (g.count >= 1 && g.count <= most) continue;
        const bool fromLayout = g.type == MissionType::Stele || StageLayout::LayoutCount(s, g).has_value();
        return GoalName(i, g) + " counts " + std::to_string(g.count) + (fromLayout ? " from the layout" : "") +
               "; a goal counts 1 to " + std::to_string(most);
    }
    return {};
}

std::string ColourGoalRule(const Stage& s) {
    const auto goals = StageLayout::StartGoals(s);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const MissionInfo& g = goals[i];
        if (g.type != MissionType::OrderN || !IsColourKind(g.kind)) continue;
        // Colour kinds start at 1 and appearColor at 0, hence the minus one: the kind with value 3
        // reads entry 2. The IsColourKind test above must come first, because it keeps the index
        // within the array.
        if (!s.appearColor[static_cast<std::size_t>(g.kind) - 1]) return GoalName(i, g) + " collects a colour that is not in play";
    }
    return {};
}

std::string GoalKindRule(const Stage& s) {
    const auto goals = StageLayout::StartGoals(s);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (!KindOfFamily(goals[i].type, goals[i].kind)) return GoalName(i, goals[i]) + " names a kind its family does not count";
    }
    return {};
}

// The order decides which fault is reported when several rules fail, since Check stops at the
// first. A record with one colour and no goals, for example, is reported under "colours in play".
constexpr Rule kRules[] = {
    {"DropDirs", Scope::Shape, DropDirsRule},
    {"focus", Scope::Shape, FocusRule},
    {"colours in play", Scope::Play, ColoursRule},
    {"move limit", Scope::Play, MoveLimitRule},
    {"star scores", Scope::Play, StarScoresRule},
    {"goals", Scope::Play, GoalListRule},
    {"goal kind", Scope::Play, GoalKindRule},
    {"goal family", Scope::Play, GoalFamilyRule},
    {"goal count", Scope::Play, GoalCountRule},
    {"colour goal", Scope::Play, ColourGoalRule},
};

// Play takes in every rule; Shape takes only the shape rules.
bool InScope(const Rule& rule, Scope scope) { return scope == Scope::Play || rule.scope == Scope::Shape; }

}  // namespace

StageCheck::Fault StageCheck::Check(const Stage& stage, Scope scope) {
    for (const Rule& rule : kRules) {
        if (!InScope(rule, scope)) continue;
        if (std::string detail = rule.check(stage); !detail.empty()) return {std::string(rule.name), std::move(detail)};
    }
    // An empty rule name is what Fault::Ok reads as success, so a rule in the table needs a
    // non-empty name.
    return {};
}
