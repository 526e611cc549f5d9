// The rules a stage record must keep before it is built into a board and played. One table
// holds them all; every program that loads stages runs it (the stage reader on every record
// it reads, the content tool on every stage it writes), so a stage that cannot be played to
// an end is refused with one error naming the rule instead of hanging, overflowing or
// clearing by itself.
//
// Shape rules hold for any record the readers build (drop directions that cover the board,
// focus cells on it). Play rules hold for a stage that is to be played: at least three
// colours in play (fewer cascade for ever), a move limit and goal counts within sane
// bounds, star scores that rise, one to four goals (counting the stele goal a layout with
// steles gets), each goal of a kind its family counts (a food goal for a food, ...) and of a
// family the stage counts, a goal count the layout does not already meet (bread, cages,
// wafer floors, ... count from the layout), and colour goals for colours in play.
#pragma once
#include <cstdint>
#include <string>

#include "storage/Stage.h"

class StageCheck {
public:
    enum class Scope {
        Shape,  // the record can be built into a board
        Play,   // ... and played to an end (includes Shape)
    };

    static constexpr int MinColours = 3;
    static constexpr int MaxGoals = 4;  // the goal bar's slots
    static constexpr std::int32_t MaxMoveLimit = 99;  // two digits on the HUD; bonus time stays short
    static constexpr std::int32_t MaxGoalCount = 999;
    static constexpr std::int32_t MaxScoreGoal = 9'999'999;

    // A broken rule: its name and what in the record breaks it.
    struct Fault {
        std::string rule;
        std::string detail;
        bool Ok() const { return rule.empty(); }
        // "rule: detail"; empty when no rule is broken.
        std::string Text() const { return Ok() ? std::string() : rule + ": " + detail; }
    };

    // The first rule of the scope that the record breaks (Ok when it keeps them all).
    static Fault Check(const Stage& stage, Scope scope = Scope::Play);
};
