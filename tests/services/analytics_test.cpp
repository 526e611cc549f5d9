// What the analytics front sends: names and parameters by the game's rules (the stage
// category, the integer parameters under it, behavior texts under it, cheat mode), every
// event one JSON line in the user folder's file; one played stage leaves its play, clear,
// score, stars and boosters there; the push token never reaches the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads_fixture.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "services/AdShell.h"
#include "services/FirebaseManager.h"
#include "shell/StageRunner.h"
#include "shell/stage/GameRoot.h"

namespace {

// Reads the whole file again on each call, so a result taken earlier does not grow with later
// events. Lines of any other kind, such as the attribution line, are dropped, so counts made from
// the result are counts of events alone.
std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(engine::AnalyticsFile::File());
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = engine::ParseJsonText(line);
        // The expectation reports a damaged line but does not stop the helper, so the next line
        // must test for it again before it looks up a key.
        EXPECT_FALSE(j.is_discarded()) << line;
        if (!j.is_discarded() && j["kind"] == "event") out.push_back(j);
    }
    return out;
}

// All three fields must match on the same line. JSON equality compares numbers by value, so an
// integer 4 matches a stored 4.0, but it does not match the text "4". The lines are const here,
// and a const lookup does not insert a missing key, so every event line has to carry name, param
// and value.
bool Has(const std::vector<nlohmann::json>& lines, const std::string& name, const std::string& param,
         const nlohmann::json& value) {
    for (const nlohmann::json& j : lines) {
        if (j["name"] == name && j["param"] == param && j["value"] == value) return true;
    }
    return false;
}

// The folder is declared first, so it is built before the run and the backend and outlives both.
struct Fresh : ::testing::Test {
    // Starts each test with no events file, which lets the tests assert exact line counts.
    // Removing a file that does not exist is not an error.
    void SetUp() override { std::filesystem::remove(engine::AnalyticsFile::File()); }
    adtest::UserFolder folder;
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
};

using Analytics_ = Fresh;

// Logs seven events that each meet a different naming rule, then looks for each result in the
// file.
TEST_F(Analytics_, StageCategoriesAndTheRulesOfNamesAndValues) {
    const std::pair<int, const char*> categories[] = {
        {7, "stage_00007"}, {123, "stage_00123"}, {9999, "stage_09999"}, {10001, "stage_10001"}};
    // The stage number is padded with zeros to five digits: 7 becomes 00007, while 10001 already
    // fills the width and stays as it is.
    for (const auto& [stage, text] : categories) EXPECT_EQ(FirebaseManager::GetCategoryStage(stage), text);

    FirebaseManager* fb = FirebaseManager::Instance();
    // For a behavior the stage category takes the place of the parameter name, and the text stays
    // the value.
    fb->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "begin", 12);
    fb->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "x", -1);
    // An integer parameter is put under the category instead: stage 12 and move give
    // stage_00012_move, with the 4 unchanged.
    fb->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::move, 4, 12);
    // The user parameter is an exception and keeps its plain name although a stage is passed.
    fb->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::user, 4, 12);
    // Here the stage goes into the value and not into the name: "load" and stage 12 give
    // loadstage_00012.
    fb->logEvent(FB_EVENT_NAME::STAGE_LEVEL, FB_EVENT_PARAM_NAME::newuser, "load", 12);
    fb->logEvent(FB_EVENT_NAME::PLAY_TIME, FB_EVENT_PARAM_NAME::user, 2.5, -1);
    GameRoot* game = engine::GameObject::Create("GameManager")->AddComponent<GameRoot>();
    // Cheat mode changes the event name, STAGE to STAGE_test, so these events stay apart from real
    // play. The category under it is built as usual.
    game->isCheatModeOn = true;
    fb->logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "fail", 3);
    game->isCheatModeOn = false;

    const auto lines = Lines();
    // Seven calls must give seven lines, so no event is dropped or written twice. It is an ASSERT
    // because the checks below mean little if the count is wrong.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(Has(lines, "STAGE", "stage_00012", "begin"));
    EXPECT_TRUE(Has(lines, "STAGE", "", "x")) << "a behavior without a stage goes out under an empty name";
    EXPECT_TRUE(Has(lines, "STAGE", "stage_00012_move", 4));
    EXPECT_TRUE(Has(lines, "STAGE", "user", 4));
    EXPECT_TRUE(Has(lines, "STAGE_LEVEL", "newuser", "loadstage_00012"));
    EXPECT_TRUE(Has(lines, "PLAY_TIME", "user", 2.5));
    EXPECT_TRUE(Has(lines, "STAGE_test", "stage_00003", "fail"));
}

// Starts a stage for real but sets its outcome by hand, so the end-of-game report can be checked
// without playing to a win.
TEST_F(Analytics_, OnePlayedStageLeavesItsEventsInTheFile) {
    GameScene* scene = GameScene::LoadNow();
    ASSERT_NE(scene, nullptr);
    scene->runner->GameStart(1);
    backend.Step(60);
    // Two uses in the first slot are what the report must give back as stage_00001_useitem with
    // the value 2.
    scene->hud->CashUseCnt[0] = 2;
    // This score must be enough for three stars in stage 1, because the star event below expects
    // 3. A change to the stage's score limits can break that line.
    scene->match->GameScore = 100000;
    // Called directly with true, the cleared outcome, in place of waiting for the match to end.
    scene->match->Analytics_GameEnd(true);

    const auto lines = Lines();
    const char* cat = "stage_00001";
    EXPECT_TRUE(Has(lines, "STAGE", cat, "begin"));
    EXPECT_TRUE(Has(lines, "STAGE", cat, "play"));
    EXPECT_TRUE(Has(lines, "STAGE", cat, "clear"));
    EXPECT_TRUE(Has(lines, "STAGE", "stage_00001_score", 100000));
    EXPECT_TRUE(Has(lines, "STAGE", "stage_00001_star", 3));
    EXPECT_TRUE(Has(lines, "STAGE", "stage_00001_useitem", 2));
    EXPECT_TRUE(Has(lines, "STAGE", cat, "clearcount"));
}

// Fills the file to exactly the limit, so that the next event has to trigger the move.
TEST_F(Analytics_, AFullFileMovesAsideAndANewOneStarts) {
    const std::filesystem::path file = engine::AnalyticsFile::File();
    std::filesystem::path old = file;
    old += ".1";
    {
        // The temporary stream closes at the end of the statement. The inner block does the same
        // for the full file, so all bytes are on disk before the event is logged.
        std::ofstream(old) << "older\n";
        // Binary mode keeps each newline at one byte on every platform, which the size arithmetic
        // needs.
        std::ofstream full(file, std::ios::binary);
        // 1023 characters and a newline make 1024 bytes, the step of the loop below. The total
        // equals kKeepBytes as long as that is a multiple of 1024.
        const std::string line(1023, 'x');
        for (std::uintmax_t n = 0; n < engine::AnalyticsFile::kKeepBytes; n += 1024) full << line << '\n';
    }
    engine::AnalyticsSdk::Get()->LogEvent("STAGE", "stage_00001", std::string("begin"));
    EXPECT_EQ(std::filesystem::file_size(old), engine::AnalyticsFile::kKeepBytes) << "the full file replaced the older one";
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Has(lines, "STAGE", "stage_00001", "begin"));
    // SetUp removes only the current file, so the one moved aside is removed here.
    std::filesystem::remove(old);
}

TEST_F(Analytics_, ThePushTokenIsNeverLogged) {
    std::string token;
    engine::AnalyticsSdk::PushHandlers spy;
    FirebaseManager* fb = FirebaseManager::Instance();
    engine::Log::Capture log;
    fb->initCloudMessaging();
    ASSERT_TRUE(engine::AnalyticsSdk::Get()->pushSubscribed());
    fb->OnTokenReceived("fcm-token-SECRET-1234");
    backend.Step(2);  // the stand-in's own token arrives
    // Shows that the receipt itself was logged. Without this the loop below would also pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("Received Registration Token"));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("desktop:"), std::string::npos) << line.text;
    }
    fb->destroyEventHandler();
    EXPECT_FALSE(engine::AnalyticsSdk::Get()->pushSubscribed());
}

// Fills the static advertisement context by hand and sends it twice, first with a real event name
// and then with NONE.
TEST_F(Analytics_, APaidVideosAttributionAndClickEventGoOutOnceWithTheirLocation) {
    AdBase::event_name = FB_EVENT_NAME::AD;
    AdBase::event_param_name = FB_EVENT_PARAM_NAME::location;
    AdBase::RewardADLocation = "hottime";
    // One call writes two lines, an attribution and an event, and then drops the location.
    AdBase::SendRewardADAnalyticsInfo();
    EXPECT_EQ(AdBase::RewardADLocation, "");
    AdBase::event_name = FB_EVENT_NAME::NONE;
    AdBase::RewardADLocation = "freecoin";
    AdBase::SendRewardADAnalyticsInfo();
    EXPECT_EQ(AdBase::RewardADLocation, "freecoin") << "a NONE context sends nothing and keeps the location";

    // The raw text is read because Lines() would leave out the attribution line. The search below
    // also fixes the order of its keys.
    std::ifstream in(engine::AnalyticsFile::File());
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_NE(all.str().find("\"kind\":\"attribution\",\"name\":\"Ad_Reward\",\"args\":{\"type\":\"hottime\"}"),
              std::string::npos)
        << all.str();
    EXPECT_TRUE(Has(Lines(), "AD", "location", "hottime_click"));
    // Only the first send produced an event, so the NONE context added no line.
    EXPECT_EQ(Lines().size(), 1u);
}

// The expected time is 90,500 ms + 9,500 ms = 100,000 ms, which is sent as 100.0 seconds. If the
// offline start had replaced the first one, the result would be 9.5.
TEST_F(Analytics_, PlayTimeIsMeasuredOnlineFromTheLastRecordedStart) {
    using namespace std::chrono;
    NetworkTime::DateTime now{milliseconds(1'000'000)};
    // The clock reads the local variable by reference, so adding to it moves time forward without
    // any waiting.
    FirebaseManager::Clock = [&] { return now; };
    FirebaseManager* fb = FirebaseManager::Instance();
    engine::DeviceInfo::SetOnlineOverride(true);
    fb->endSessionTime();  // no start yet: nothing
    fb->startSessionTime();
    now += milliseconds(90'500);
    engine::DeviceInfo::SetOnlineOverride(false);
    fb->startSessionTime();  // offline: the older start stays
    engine::DeviceInfo::SetOnlineOverride(true);
    now += milliseconds(9'500);
    fb->endSessionTime();
    // Withdraws the override, which is static and would otherwise still hold for later tests.
    engine::DeviceInfo::SetOnlineOverride(std::nullopt);
    const auto lines = Lines();
    // A single line also proves that the end without a start sent nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Has(lines, "PLAY_TIME", "user", 100.0)) << lines[0].dump();
}

}  // namespace
