// Secured stage files through the game's own start-up (GameLibrary::Register, the scene
// "Threematch", the runner's stage start): a secured stage plays with its cells back in
// order, and one whose token names another version of the game is refused with an error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game_fixture.h"
#include "match/MatchManager.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "shell/StageRunner.h"
#include "storage/DataManager.h"
#include "storage/JFileMgr.h"
#include "storage/SecurityStageData.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStage = 3;

// The packaged data folder, every entry a link into the real one, where SecureStage puts a
// secured copy of stage kStage in place of its file.
class SecuredData {
public:
    SecuredData() {
        std::string pattern = (fs::temp_directory_path() / "secured_startup_XXXXXX").string();
        m_Root = ::mkdtemp(pattern.data());
        const fs::path data = engine::Resources::Root();
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename() != "Data") fs::create_directory_symlink(entry.path(), m_Root / entry.path().filename());
        }
        fs::create_directories(m_Root / "Data" / "Stage");
        for (const auto& entry : fs::directory_iterator(data / "Data")) {
            if (entry.path().filename() != "Stage") fs::create_directory_symlink(entry.path(), m_Root / "Data" / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(data / "Data" / "Stage")) {
            const fs::path to = m_Root / "Data" / "Stage" / entry.path().filename();
            if (entry.is_directory()) {
                fs::create_directory_symlink(entry.path(), to);
            } else {
                fs::create_symlink(entry.path(), to);
            }
        }
        const char* dataDir = std::getenv("GAME_DATA_DIR");
        if (dataDir != nullptr) m_KeptDataDir = dataDir;
        ::unsetenv("GAME_DATA_DIR");
        engine::Resources::SetRoot(m_Root);
        JFileMgr::SetRoot(m_Root);
    }
    ~SecuredData() {
        engine::Resources::SetRoot({});
        JFileMgr::SetRoot({});
        if (m_KeptDataDir) ::setenv("GAME_DATA_DIR", m_KeptDataDir->c_str(), 1);
        engine::Settings::Reset();
        SecurityStageData::Uninstall();
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    // Secures the shipped record of kStage with this game's version and identifier and puts
    // it in place of the stage file; the record as shipped.
    std::optional<Stage> SecureStage() {
        std::optional<Stage> plain = DataManager::LoadStage(kStage, 0);
        if (!plain) return std::nullopt;
        SecurityStageData::Install();
        if (!DataManager::SaveStage(kStage, *plain, 0, true)) return std::nullopt;
        SecurityStageData::Uninstall();  // the game's start-up must plug it in itself
        const fs::path stageFile = m_Root / "Data" / "Stage" / (std::to_string(kStage) + ".txt");
        fs::remove(stageFile);
        fs::copy_file(m_Root / DataManager::SecuredStageFilePath(kStage), stageFile);
        return plain;
    }

private:
    fs::path m_Root;
    std::optional<std::string> m_KeptDataDir;
};

bool SameCells(const Stage& a, const Stage& b) {
    return a.items == b.items && a.colors == b.colors && a.panels == b.panels;
}

TEST(SecuredStartup, TheGamePlaysASecuredStageInItsCellOrderAndRefusesAnotherVersions) {
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    SecuredData data;
    const std::optional<Stage> shipped = data.SecureStage();
    ASSERT_TRUE(shipped.has_value());
    {
        const std::optional<Stage> stored = DataManager::LoadStage(kStage, 0);
        ASSERT_TRUE(stored.has_value());
        ASSERT_FALSE(SameCells(*stored, *shipped)) << "without the secured-stage layer the cells stay scrambled";
    }

    GameScene* scene = GameScene::LoadNow();
    ASSERT_NE(scene, nullptr);
    scene->runner->GameStart(kStage);
    backend.Step(3);
    const MatchManager& match = *scene->match;
    ASSERT_NE(match.m_CSD, nullptr);
    EXPECT_EQ(match.m_StageIndex, kStage);
    EXPECT_TRUE(SameCells(*match.m_CSD, *shipped));
    EXPECT_TRUE(match.m_CSD->_SecurityKey.size() > 0);

    // The same file as another version of the game would read it.
    engine::Settings::Set("app.version", engine::Settings::Get("app.version") + ".1");
    engine::Log::Capture capture;
    scene->runner->GameStart(kStage);
    backend.Step(3);
    EXPECT_TRUE(capture.Contains("cannot be played", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("could not be loaded; it does not start", engine::LogLevel::Error));
    EXPECT_FALSE(scene->runner->IsPlaying());
}

}  // namespace
