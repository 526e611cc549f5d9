// When the player's progress cannot be written, the player is told once per failing streak,
// nothing of the progress is lost, and the next change writes it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/StaticResets.h"
#include "platform/store/FilePrefStore.h"
#include "platform/store/PlayerPrefs.h"
#include "storage/SaveNotice.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace fs = std::filesystem;
using Prefs = SecurityPlayerPrefs;

namespace {
class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticResets::RunAll();
        m_Dir = fs::temp_directory_path() / ("save_notice_" + std::to_string(std::random_device{}()));
        fs::create_directories(m_Dir);
        SaveNotice::Install([this](const std::string& text) { m_Shown.push_back(text); });
    }
    void TearDown() override {
        engine::StaticResets::RunAll();
        engine::Settings::Reset();
        Prefs::ResetStatics();
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    // The user folder is a plain file: nothing can be written below it until it is a folder.
    void Block() { std::ofstream(m_Dir / "user") << "not a folder"; }
    void Unblock() {
        fs::remove(m_Dir / "user");
        fs::create_directories(m_Dir / "user");
    }

    fs::path m_Dir;
    std::vector<std::string> m_Shown;
};
}  // namespace

TEST_F(SaveNoticeTest, TheFirstFailureOfAStreakIsToldOnceAndTheNextWriteSavesEverything) {
    Block();
    const fs::path file = m_Dir / "user" / "prefs.dat";
    engine::ScopedPrefStore store(std::make_shared<engine::FilePrefStore>(file));
    engine::Log::Capture log;

    Prefs::SetInt("MyGold", 120);
    Prefs::SetInt("CurrentStage", 7);
    Prefs::Save();
    ASSERT_EQ(m_Shown.size(), 1u);
    EXPECT_EQ(m_Shown[0], "Your progress could not be saved. The game will keep trying.");
    EXPECT_TRUE(SaveNotice::Failing());
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 120);  // kept in memory

    Unblock();
    Prefs::SetInt("TotalStar", 3);  // the next change writes the whole store
    EXPECT_FALSE(SaveNotice::Failing());
    {
        engine::FilePrefStore reopened(file);
        EXPECT_EQ(reopened.Count(), 3u);
    }
    EXPECT_TRUE(log.Contains("is saved again", engine::LogLevel::Info));

    fs::remove_all(m_Dir / "user");  // the folder goes away again
    Block();
    Prefs::SetInt("MyGold", 150);
    Prefs::SetInt("MyGold", 160);
    EXPECT_EQ(m_Shown.size(), 2u);  // a new streak is told again, once
    EXPECT_TRUE(log.Contains("the player's progress could not be saved", engine::LogLevel::Error));
}

TEST_F(SaveNoticeTest, TheNoticeTextComesFromTheTextTableInThePlayersLanguage) {
    TableDataManager::Instance()->currentLanguage = TableDataManager::Language::DE;
    engine::ScopedPrefStore store(std::make_shared<engine::FilePrefStore>(m_Dir / "blocked" / "x" / "prefs.dat"));
    std::ofstream(m_Dir / "blocked") << "a file";
    engine::Log::Capture quiet;
    Prefs::SetBool("GamePlayFirst", true);
    ASSERT_EQ(m_Shown.size(), 1u);
    EXPECT_EQ(m_Shown[0], "Dein Fortschritt konnte nicht gespeichert werden. Das Spiel versucht es weiter.");
}
