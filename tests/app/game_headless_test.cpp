// The game program without a window: `game --headless` builds the very scene the window shows
// (the registered "Threematch"), starts the stage asked for and runs the frames asked for.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun RunGame(const std::string& arguments) {
    GameRun run;
    const std::string command = std::string(GAME_PROGRAM) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) run.output += buffer.data();
    const int status = ::pclose(pipe.release());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GameHeadless, RunsTheStageForTheFramesAskedFor) {
    const GameRun run = RunGame("--headless --stage 2 --frames 90");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("scene \"Threematch\" loaded"), std::string::npos) << run.output;
    // Nobody closes the goal popup: the stage waits for its play to begin.
    EXPECT_NE(run.output.find("game: headless, stage 2 after 90 frames: PrepareGame"), std::string::npos) << run.output;
}

TEST(GameHeadless, RefusesACommandLineItCannotRead) {
    EXPECT_EQ(RunGame("--headless --frames zero").status, 2);
    EXPECT_EQ(RunGame("--headless --screenshot x.png").status, 2);
}

}  // namespace
