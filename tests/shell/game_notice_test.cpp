// The game scene tells the player when their progress cannot be saved: the notice popup
// shows the text, once per failing streak; its OK closes it.
#include <gtest/gtest.h>

#include <memory>

#include "game_fixture.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/ui/UILabel.h"
#include "meta/NoticePop.h"
#include "shell/stage/Popup_Manager.h"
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
    Popup_Manager& popups = *scene->popups;
    NoticePop& notice = *popups.Popup<NoticePop>(NoticePop::Index);
    auto shown = [&] { return popups.IsOpen(NoticePop::Index); };
    EXPECT_FALSE(shown());

    engine::Log::Capture log;
    SecurityPlayerPrefs::SetInt("MyGold", 10);  // any change of the save
    EXPECT_TRUE(shown());
    EXPECT_EQ(notice.notice_txt->text(), "Your progress could not be saved. The game will keep trying.");
    backend.Step(14);
    EXPECT_TRUE(popups.IsShown(NoticePop::Index));
    EXPECT_EQ(notice.title_txt->text(), "Notice");
    notice.ButtonClick();  // OK: the close animation, then the pop
    ASSERT_TRUE(backend.RunUntil([&] { return !shown(); }, 2.0f));

    SecurityPlayerPrefs::SetInt("MyGold", 20);  // the same streak: not again
    EXPECT_FALSE(shown());
    store->works = true;
    SecurityPlayerPrefs::SetInt("MyGold", 30);
    EXPECT_FALSE(store->Unsaved());
    store->works = false;
    SecurityPlayerPrefs::SetInt("MyGold", 40);  // a new streak
    EXPECT_TRUE(shown());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 40);
}

}  // namespace
