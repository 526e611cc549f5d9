// The game scene tells the player when their progress cannot be saved: a line over the
// bottom of the screen shows the notice for a few seconds, once per failing streak.
#include <gtest/gtest.h>

#include <memory>

#include "game_fixture.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "shell/NoticeLine.h"
#include "shell/StageRunner.h"
#include "storage/SaveNotice.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

// A store whose writes fail until told otherwise.
class SwitchableStore final : public engine::PrefStore {
public:
    bool works = false;

protected:
    bool Commit() override { return works; }
};

TEST(GameNotice, AFailedSaveDuringAStageIsShownOnceAndHidesAgain) {
    gametest::FreshRun run;
    auto store = std::make_shared<SwitchableStore>();
    engine::ScopedPrefStore failing(store);
    engine::HeadlessBackend backend;
    engine::Random::InitState(gametest::kSeed);
    GameScene* scene = GameScene::LoadNow();
    ASSERT_NE(scene, nullptr);
    gametest::StartAndPlay(*scene, [&](int n) { backend.Step(n); }, 1);
    backend.Step(30);
    NoticeLine& line = *scene->noticeLine;
    EXPECT_FALSE(line.IsShowing());

    engine::Log::Capture log;
    SecurityPlayerPrefs::SetInt("MyGold", 10);  // any change of the save
    EXPECT_TRUE(line.IsShowing());
    EXPECT_EQ(line.m_Text->text(), "Your progress could not be saved. The game will keep trying.");
    backend.Step(static_cast<int>(NoticeLine::ShowSeconds * 60.0f) + 2);
    EXPECT_FALSE(line.IsShowing());

    SecurityPlayerPrefs::SetInt("MyGold", 20);  // the same streak: not again
    EXPECT_FALSE(line.IsShowing());
    store->works = true;
    SecurityPlayerPrefs::SetInt("MyGold", 30);
    EXPECT_FALSE(store->Unsaved());
    store->works = false;
    SecurityPlayerPrefs::SetInt("MyGold", 40);  // a new streak
    EXPECT_TRUE(line.IsShowing());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 40);
}

}  // namespace
