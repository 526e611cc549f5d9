/*
 * Runs the title screen from loading to landing. Awake measures the screen and publishes the ratio
 * values as statics, the progress methods fill the bar one step at a time, and the tap then picks
 * the first game state. Two flags guard that tap: loading must have ended, and no landing may have
 * happened yet.
 */
#include "shell/UI_Main.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "meta/StageItemManager.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "shell/GameManager.h"
#include "shell/StartupMarker.h"
#include "shell/TempUtility.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"
#include "storage/Timechk.h"

namespace {
// The constant exists for its initialiser, which registers the reset of the published ratio values
// before the program's main code runs.
const int kUiMainReset = engine::StaticResets::Register("UI_Main", [] { UI_Main::ResetStatics(); });

// The same 28 countries twice, first as two-letter and then as three-letter codes, so one search
// serves both forms. A country added or removed needs both entries changed.
constexpr std::array<std::string_view, 56> kGdprCountries = {
    "AT",  "BE",  "BG",  "CY",  "CZ",  "DE",  "DK",  "EE",  "ES",  "FI",  "FR",  "GB",  "GR",  "HR",
    "HU",  "IE",  "IT",  "LT",  "LU",  "LV",  "MT",  "NL",  "PL",  "PT",  "RO",  "SE",  "SI",  "SK",
    "AUT", "BEL", "BGR", "CYP", "CZE", "DEU", "DNK", "ESP", "EST", "FIN", "FRA", "GBR", "GRC", "HRV",
    "HUN", "IRL", "ITA", "LTU", "LUX", "LVA", "MLT", "NLD", "POL", "PRT", "ROU", "SVK", "SVN", "SWE",
};

void ScaleAnchor(engine::GameObject* group, engine::Vector2 offset) {
    if (group == nullptr) return;
    group->transform()->localScale = engine::Vector3(0.8f, 0.8f, 0.8f);
    if (auto* anchor = group->GetComponent<engine::UIAnchor>()) anchor->relativeOffset = offset;
}
}  // namespace

void UI_Main::ResetStatics() {
    _CameraSize = 0.0f;
    _IsWideRatio = false;
    _isUtraWideRatio = false;
    _isUtraWideRatio_S = false;
    _AdaptveWideSize = 0.0f;
}

void UI_Main::RegisterMethods() {
    engine::Methods::Register("ButtonClick", &UI_Main::ButtonClick);
    engine::Methods::Register("OnTapToStart", &UI_Main::OnTapToStart);
}

void UI_Main::Awake() {
    m_GameState = GAMESTATE::Main;
    Instance = this;
    SetRatioScale();
}

void UI_Main::OnDestroy() {
    // Only the current instance clears the pointer, so an old screen destroyed late does not wipe
    // out its successor's.
    if (Instance == this) Instance = nullptr;
    UI_Base::OnDestroy();
}

void UI_Main::SetRatioScale() {
    SetRatioScale(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void UI_Main::SetRatioScale(float width, float height) {
    _IsWideRatio = false;
    if (width <= 0.0f || height <= 0.0f) return;
    const float r = height / width;
    // For 1080 x 2340, r is about 2.167, which makes d 7.15 and e about 0.00145. Taller screens
    // raise the camera size and lower the UI root size.
    const float d = (r - 1.9f) / 0.05f * 0.15f + 6.35f;
    const float e = (d - 5.8f) * -2.295e-5f * 10.0f + 0.00176f;
    // The part shared by the tall branches; each branch then sets the flags that tell it apart.
    auto tall = [&] {
        UI_ThreeMatch::_isFixScale = true;
        _CameraSize = d;
        _AdaptveWideSize = e;
        for (engine::UIRoot* root : engine::FindObjectsOfType<engine::UIRoot>(true)) root->adaptiveSize = e;
    };
    // The limits overlap, so the tallest must be tested first: 2.167 would also pass the tests for
    // 1.99 and 1.8. A ratio from 1.5 to 1.8, such as 1080 x 1920, matches no branch and leaves the
    // layout alone, while 1536 x 2048 (1.33) shrinks both anchor groups to 0.8.
    if (r > 2.15f) {
        tall();
        _isUtraWideRatio = true;
        _isUtraWideRatio_S = true;
    } else if (r > 1.99f) {
        tall();
        _isUtraWideRatio = true;
    } else if (width / height < 0.5f || r > 1.8f) {
        tall();
        _IsWideRatio = true;
    } else if (r > 1.0f && r < 1.5f) {
        ScaleAnchor(Top_Anchor.get(), {0.0f, 0.01f});
        ScaleAnchor(Bottom_Anchor.get(), {0.0f, 0.1f});
    }
}

bool UI_Main::CheckGDPR() { return CheckGDPR(engine::DeviceInfo::Country()); }

bool UI_Main::CheckGDPR(const std::string& country) {
    return std::find(kGdprCountries.begin(), kGdprCountries.end(), country) != kGdprCountries.end();
}

void UI_Main::ProgressLoading() {
    if (Progress_bar) {
        Progress_bar->SetFillAmount(0.0f);
        Progress_bar->gameObject()->SetActive(true);
    }
    if (Progress_barbg) Progress_barbg->SetActive(true);
    if (Porcess_txt) Porcess_txt->gameObject()->SetActive(false);
}

void UI_Main::ProgressState() {
    m_Process += 1;
    // The casts matter: integer division would hold the bar at 0 until the last step. With six
    // steps the third call gives 0.5, and the sixth fills the bar and shows the text.
    if (Progress_bar) Progress_bar->SetFillAmount(static_cast<float>(m_Process) / static_cast<float>(m_MaxProcess));
    if (m_Process >= m_MaxProcess) ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() {
    if (Porcess_txt) Porcess_txt->gameObject()->SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    SoundManager::Instance()->PlayBGM("intro_bgm", true, true, 1.0f);
    if (Timechk* marker = Timechk::instance) marker->Destroy();
    // From here on OnTapToStart accepts a tap. The StartupMarker is left in place, since PlayClick
    // still has to read its stage.
    m_LoadingEnded = true;
}

void UI_Main::OnTapToStart() {
    if (m_LoadingEnded && !m_Landed) PlayClick();
}

void UI_Main::PlayClick() {
    // Set before anything else, so that a second tap cannot start the landing again.
    m_Landed = true;
    tempUtility::Instance().setEndLoadingTime(engine::Time::realtimeSinceStartup());
    GameManager* game = GameManager::Instance;
    if (game == nullptr) return;
    if (engine::GameObject* overlay = game->temp_app_info.get()) {
        overlay->SetActive(game->isCheatModeOn);
        if (game->isCheatModeOn) {
            if (auto* info = overlay->GetComponent<tempAppInfo>()) info->setLoadingTime(tempUtility::Instance().getLoadingTime());
        }
    }
    if (GameManager::PlayTimeHook) GameManager::PlayTimeHook(false);
    game->m_startCarport = true;
    loadingComplete();
    // Copied before Destroy, which clears the instance the stage is read from.
    const int asked = StartupMarker::instance != nullptr ? StartupMarker::instance->startStage : 0;
    StartupMarker::Destroy();
    if (asked > 0) {
        game->SetGameState(GAMESTATE::ThreeMatch);
        game->GameStart(asked);
    } else if (!game->m_GameData.GamePlayFirst) {
        game->SetGameState(GAMESTATE::WorldMap);
    } else {
        game->SetGameState(GAMESTATE::ThreeMatch);
        // CurrentStage is one behind the stage to play: with 0 recorded, stage 1 starts.
        game->GameStart(game->m_GameData.CurrentStage + 1);
        StageItemManager::Instance()->nextplaychk = true;
    }
    // Comes after the branches so that it overrides a landing on the world map.
    if (game->isPlayFromEditor) game->SetGameState(GAMESTATE::ThreeMatch);
}

void UI_Main::loadingComplete() {
    if (Porcess_txt) Porcess_txt->gameObject()->SetActive(false);
    if (Progress_bar) Progress_bar->gameObject()->SetActive(false);
    if (Progress_barbg) Progress_barbg->SetActive(false);
}

void UI_Main::ButtonClick(engine::GameObject* button) {
    GameManager* game = GameManager::Instance;
    if (button == nullptr || game == nullptr) return;
    const std::string& name = button->name();
    if (name == "Button 1") game->SetGameState(GAMESTATE::WorldMap);
    if (name == "Button 2") game->SetGameState(GAMESTATE::ThreeMatch);
    if (name == "Button 3") game->SetGameState(GAMESTATE::CarPort);
}
