// The game scene for the server-request and cloud-save tests: a fresh run with an in-memory
// player save, a user folder and a cloud folder of the test's own, and the notices the
// scene showed (popup 33's text each time it was pushed).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "meta/NoticePop.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Recorder.h"
#include "platform/core/Settings.h"
#include "shell/GameManager.h"
#include "shell/GameScene.h"
#include "shell/game_fixture.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/TableDataManager.h"
#include "support/TempFolder.h"

namespace servicetest {

class ServiceScene {
public:
    ServiceScene() {
        engine::Settings::Set("games.cloud_folder", cloud.Path().string());
        engine::Random::InitState(gametest::kSeed);
        scene = GameScene::LoadNow();
        EXPECT_NE(scene, nullptr);
        game = GameManager::Instance;
        // Notices are pushed while the scene runs; read each one's text as it opens.
        backend.Step(2);
    }
    ~ServiceScene() { engine::Settings::Reset(); }

    // The texts of the notices pushed since the last call; the one open is then answered and
    // closed (the stack ignores a popup pushed again while it is open).
    std::vector<std::string> TakeNotices() {
        std::vector<std::string> out;
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        NoticePop* notice = popups->Popup<NoticePop>(NoticePop::Index);
        const auto& pushed = engine::Recorder<Popup_Manager::Pushed>::Entries();
        for (; m_Seen < pushed.size(); ++m_Seen) {
            if (pushed[m_Seen].index == NoticePop::Index) out.push_back(notice->notice_txt->text());
        }
        if (popups->IsOpen(NoticePop::Index)) {
            backend.Step(30);
            notice->ButtonClick();
            backend.Step(60);
            m_Seen = pushed.size();
        }
        return out;
    }
    static std::string Text(int id, const std::string& suffix = "") {
        return TableDataManager::Instance()->GetLocalizeText(id) + suffix;
    }
    GameData& save() { return game->m_GameData; }

    adtest::UserFolder folder;
    testsupport::TempFolder cloud{"services_cloud"};
    gametest::FreshRun run;
    engine::HeadlessBackend backend;
    GameScene* scene = nullptr;
    GameManager* game = nullptr;

private:
    std::size_t m_Seen = 0;
};

}  // namespace servicetest
