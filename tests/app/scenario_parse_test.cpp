// Scenario files: every command of the format parses; faults are reported with their line
// and the whole file is refused.
#include <gtest/gtest.h>

#include "app/ScenarioPlayer.h"
#include "platform/core/Log.h"

namespace {

// Feeds scenario text to ScenarioPlayer::Parse under a log capture and checks both the commands it
// returns and the errors it logs. A valid script must give one command per instruction without an
// error; each faulty one must make Parse return false and log its message.
TEST(ScenarioParse, ReadsEveryCommandAndQuotedTexts) {
    std::vector<ScenarioPlayer::Command> commands;
    const char* text = R"(# the HUD's pause button
wait frames 30
wait seconds 1.5
wait idle
wait popup 17
wait scene Threematch
tap UI_ThreeMatch/Top/Pause   # trailing comment
drag 4 4 5 4
screenshot "shots/after pause.png"
tree
tree UI_ThreeMatch/Top
expect UI_ThreeMatch/Top/MoveLabel text "20"
expect UI_ThreeMatch/Top/Pause shown
expect popup 17
quit
)";
    engine::Log::Capture log;
    ASSERT_TRUE(ScenarioPlayer::Parse(text, "tests/scenarios/x.txt", commands));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[5].words, (std::vector<std::string>{"tap", "UI_ThreeMatch/Top/Pause"}));
    // The quoted path keeps its space as one word and loses its quotes.
    EXPECT_EQ(commands[7].words[1], "shots/after pause.png");
    EXPECT_EQ(commands[10].words[3], "20");
}

TEST(ScenarioParse, FaultsNameTheirLineAndRefuseTheFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"tapp Pause", "x.txt:1: unknown command \"tapp\""},
        {"wait\n", "x.txt:1: wait needs"},
        {"\nwait frames many", "x.txt:2: frames is a whole number"},
        {"drag 4 4 9 4", "x.txt:1: cell coordinates are 0 to 8"},
        {"expect A/B text \"open", "x.txt:1: a quote is not closed"},
        {"expect A/B glowing", "x.txt:1: expect needs"},
        {"wait popup 45", "x.txt:1: a popup index is 0 to 44"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        std::vector<ScenarioPlayer::Command> commands;
        // A fresh capture for each case keeps an earlier case's error from satisfying a later
        // check.
        engine::Log::Capture log;
        EXPECT_FALSE(ScenarioPlayer::Parse(text, "x.txt", commands));
        EXPECT_TRUE(log.Contains(error, engine::LogLevel::Error));
    }
}

}  // namespace
