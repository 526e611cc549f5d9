// The game services and the cloud saved game over the desktop backend (a local player and a
// cloud folder of the test's own): sign-in before a save, the saved game's content, a load
// through the save's checked import, faults that keep the save, and achievements and scores
// kept once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/sdk/games/GameServicesSdk.h"
#include "services/CloudSave.h"
#include "services/GPGS_Manager.h"
#include "services_scene.h"
#include "shell/stage/Loading.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

// Gives each test its own scene and cloud folder, with helpers that read and write the saved
// game's file behind the manager's back.
class CloudSaveTest : public ::testing::Test {
protected:
    std::filesystem::path SaveFile() const { return scene.cloud.Path() / "gm_sd.save"; }
    // Reads in binary, so the text can be compared byte for byte with the save's JSON. A missing
    // file gives an empty string and no error.
    std::string CloudText() const {
        std::ifstream in(SaveFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The folder is created first because opening a stream does not create it. Old content is
    // replaced, zero bytes in the text are written too, and the stream is closed before the next
    // load can read the file.
    void WriteCloud(const std::string& text) {
        std::filesystem::create_directories(scene.cloud.Path());
        std::ofstream(SaveFile(), std::ios::binary) << text;
    }
    engine::GameServicesLocal& sdk() { return *engine::GameServicesLocal::Current(); }
    // Sign-in completes on a later frame, hence the steps. A failed ASSERT leaves only this helper
    // and marks the test as failed; the calling test goes on.
    void SignIn() {
        GPGS_Manager::Instance->LoginGPGS();
        scene.backend.Step(3);
        ASSERT_TRUE(sdk().IsAuthenticated());
    }

    servicetest::ServiceScene scene;
    // Must stay below scene: members are built in order, so the instance is read only after the
    // scene has been set up.
    GPGS_Manager* games = GPGS_Manager::Instance;
};

}  // namespace

// One Save call made while signed out has to carry through the sign-in and then the write, with no
// second request from the player.
TEST_F(CloudSaveTest, SavingWhileSignedOutSignsInFirstThenWritesTheWholeSave) {
    ASSERT_NE(games, nullptr);
    // The gold is set both in the live save and in the stored preferences, so the two agree before
    // the save is taken.
    scene.save().MyGold = 900;
    SecurityPlayerPrefs::SetInt("MyGold", 900);
    engine::Log::Capture log;
    CloudSave::Save();
    // Still signed out right after the call: nothing completes inside Save, and the frames below
    // finish both the sign-in and the write.
    EXPECT_FALSE(sdk().IsAuthenticated());
    scene.backend.Step(6);
    EXPECT_TRUE(sdk().IsAuthenticated());
    EXPECT_TRUE(scene.save().LoginChk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("Login", false));
    EXPECT_EQ(scene.TakeNotices(), std::vector<std::string>{servicetest::ServiceScene::Text(GPGS_Manager::SavedText)});
    EXPECT_FALSE(Loading::Instance->m_isShow);
    EXPECT_EQ(CloudText(), scene.save().ToSaveJson());
    EXPECT_NE(CloudText().find("\"MyGold\":900"), std::string::npos);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("MyGold"), std::string::npos) << "the save is never logged: " << line.text;
    }

    // After a purchase, with the shop the popup last pushed, the save is silent.
    Popup_Manager::INSTANCE()->popup_index = 2;
    // Without this, the file left by the first save would satisfy the exists check below.
    std::filesystem::remove(SaveFile());
    CloudSave::SaveAfterPurchase();
    scene.backend.Step(6);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(scene.TakeNotices().empty());
    EXPECT_FALSE(Loading::Instance->m_isShow);
}

// Prepares a record on this device and a cloud save with bad values in it, then checks field by
// field which side wins.
TEST_F(CloudSaveTest, ALoadGoesThroughTheCheckedImportAndReplacesTheSave) {
    SignIn();
    scene.save().MyGold = 5;
    SSD record;
    record.BestScore = 8800;
    record.BestStartCnt = 1;
    record.TotalPlayCnt = 4;
    scene.save().SSD_Save(1, record);
    // BestStartData holds one digit per stage from stage 1, so "32" means three stars in stage 1
    // and two in stage 2. The three zero bytes at the end stand for padding that the import has to
    // accept.
    WriteCloud(R"({"BestStartData":"32","MyGold":-400,"MyStar":12,"CurrentStage":3,"MyItemCnt":[1,-2],)"
               R"("GamePlayFirst":false,"AdsFreeChk":true})" + std::string(3, '\0'));
    CloudSave::Load();
    scene.backend.Step(6);
    EXPECT_EQ(scene.TakeNotices(), std::vector<std::string>{servicetest::ServiceScene::Text(GPGS_Manager::LoadedText)});
    const GameData& save = scene.save();
    EXPECT_EQ(save.MyGold, 0) << "out-of-range gold is clamped";
    EXPECT_EQ(save.MyStar, 12);
    // The negative count becomes 0, and the list, two entries long in the cloud, is filled up to
    // three.
    EXPECT_EQ(save.MyItemCnt, (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_TRUE(save.AdsFreeChk);
    // Reads the stored preferences and not the live object. The default of -1 would show a value
    // that was never written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyStar", -1), 12) << "stored whole";
    // This device's per-stage record keeps its score and counts; its best stars only rise.
    const SSD kept = scene.save().SSD_GetData(1);
    EXPECT_EQ(kept.BestScore, 8800);
    EXPECT_EQ(kept.TotalPlayCnt, 4);
    // The higher value wins: 1 on this device against 3 from the cloud gives 3.
    EXPECT_EQ(kept.BestStartCnt, 3);
    EXPECT_EQ(scene.save().SSD_GetData(2).BestStartCnt, 2);
    EXPECT_FALSE(Loading::Instance->m_isShow);
}

// Runs each kind of bad load against the same save and compares the whole JSON, so a change to any
// field written there shows up.
TEST_F(CloudSaveTest, ALoadThatFailsKeepsThisDevicesSave) {
    SignIn();
    scene.save().MyGold = 321;
    const std::string before = scene.save().ToSaveJson();
    const std::string readFailed = servicetest::ServiceScene::Text(GPGS_Manager::LoadFailedText, GPGS_Manager::ReadFailCode);
    struct Case {
        const char* what;
        std::string cloud;
        bool openFails = false, readFails = false;
        std::string notice;
    };
    // The first two cases use readable text, so only the fault flag can make them fail. The others
    // leave the flags off and fail through their content. A failed open is told without a code,
    // while a failed read and unusable content share the read code.
    const Case cases[] = {
        {"open fails", "{}", true, false, servicetest::ServiceScene::Text(GPGS_Manager::LoadFailedText)},
        {"read fails", "{}", false, true, readFailed},
        {"empty", "", false, false, readFailed},
        {"not a save", "[\"MyGold\", 5]", false, false, readFailed},
        {"damaged", "{\"MyGold\":", false, false, readFailed},
        {"too deep", std::string(200, '[') + std::string(200, ']'), false, false, readFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteCloud(c.cloud);
        // Both flags are set in every pass, so a fault from the case before cannot carry over.
        sdk().openFails = c.openFails;
        sdk().readFails = c.readFails;
        CloudSave::Load();
        scene.backend.Step(6);
        EXPECT_EQ(scene.TakeNotices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(scene.save().ToSaveJson(), before);
        EXPECT_FALSE(Loading::Instance->m_isShow);
    }
}

// The two faults are told apart by their notice: a failed open adds a code, a failed write does
// not.
TEST_F(CloudSaveTest, AFailedSaveTellsThePlayer) {
    SignIn();
    sdk().openFails = true;
    CloudSave::Save();
    scene.backend.Step(6);
    EXPECT_EQ(scene.TakeNotices(), std::vector<std::string>{servicetest::ServiceScene::Text(
                                       GPGS_Manager::SaveFailedText, GPGS_Manager::OpenToSaveFailCode)});
    // The open fault must be cleared first, or the second save would fail there and never reach
    // the write.
    sdk().openFails = false;
    sdk().writeFails = true;
    CloudSave::Save();
    scene.backend.Step(6);
    EXPECT_EQ(scene.TakeNotices(), std::vector<std::string>{servicetest::ServiceScene::Text(GPGS_Manager::SaveFailedText)});
    // Checked after both failures, so a failed write must not leave a file behind either.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// Two requests wait on one sign-in, a save and the achievement screen. When it fails, both must be
// forgotten.
TEST_F(CloudSaveTest, AFailedSignInDropsTheWaitingRequests) {
    sdk().signInFails = true;
    scene.game->m_Achivementloginchk = true;
    CloudSave::Save();
    scene.backend.Step(6);
    EXPECT_FALSE(sdk().IsAuthenticated());
    EXPECT_FALSE(scene.game->m_Achivementloginchk);
    EXPECT_EQ(games->m_SaveGameChk, GPGS_Manager::SaveGameType::None);
    EXPECT_EQ(sdk().achievementScreens, 0);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    // The next sign-in that works opens the screen asked for, and nothing else.
    sdk().signInFails = false;
    scene.game->m_LeadBoardloginchk = true;
    games->LoginGPGS();
    scene.backend.Step(6);
    EXPECT_EQ(sdk().leaderboardScreens, 1);
    EXPECT_FALSE(scene.game->m_LeadBoardloginchk);
    // The save dropped earlier must not come back with this sign-in.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// Repeats reports on purpose and compares the whole maps, so an extra entry fails as surely as a
// missing one.
TEST_F(CloudSaveTest, AchievementsAndScoresAreKeptOnce) {
    games->ReportProgress("ach_stage_1", 100);
    scene.backend.Step(3);
    EXPECT_TRUE(sdk().Achievements().empty()) << "nothing is reported while signed out";
    SignIn();
    scene.game->m_GameData.LoginChk = true;
    games->ReportProgress("ach_stage_1", 100);
    games->ReportProgress("ach_stage_1", 100);
    // The manager picks the achievement from its own state; here that is ach_star_1.
    scene.game->GPGS_AchivementUpdate(AchievementType::Star);  // the game manager's report
    games->ReportScore("lb_stars", 40);
    // Lower than the 40 already there, so it must not replace it: the board keeps the best score,
    // not the latest.
    games->ReportScore("lb_stars", 25);
    scene.backend.Step(3);
    EXPECT_EQ(sdk().Achievements(), (std::map<std::string, double>{{"ach_stage_1", 100.0}, {"ach_star_1", 100.0}}));
    EXPECT_EQ(sdk().Leaderboards(), (std::map<std::string, std::int64_t>{{"lb_stars", 40}}));

    // A damaged file is moved aside, not trusted.
    std::ofstream(scene.cloud.Path() / "achievements.json") << "{\"ach\":";
    engine::Log::Capture log;
    EXPECT_TRUE(sdk().Achievements().empty());
    EXPECT_TRUE(log.Contains("damaged", engine::LogLevel::Error));
}

// The names try a parent folder, an absolute path and a space, among others. Each must be refused
// by the callback and not by silence.
TEST_F(CloudSaveTest, ASavedGamesNameNeverLeavesTheCloudFolder) {
    SignIn();
    for (const std::string name : {"../gm_sd", "/tmp/gm_sd", "gm sd", ""}) {
        SCOPED_TRACE(name);
        // Starts as true, so a callback that never comes fails the test as well.
        bool opened = true;
        sdk().OpenSavedGame(name, [&](bool ok, const engine::GameServicesSdk::SavedGame&) { opened = ok; });
        scene.backend.Step(2);
        EXPECT_FALSE(opened);
    }
    // The game's own name must pass the rule, or every cloud save would be refused.
    EXPECT_TRUE(engine::GameServicesLocal::ValidName(CloudSave::SavedGameName));
}
