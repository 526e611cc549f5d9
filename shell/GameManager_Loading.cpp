// The loading sequence of the title screen: ten steps, one per frame, so the loading bar
// redraws between them.
#include <utility>

#include "meta/StageItemManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "shell/GameManager.h"
#include "shell/UI_Main.h"
#include "storage/DataManager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/StopWatch.h"
#include "storage/TableDataManager.h"

namespace {
// Loads the track that belongs to a loading step and does nothing for a step outside the table.
// With the five tracks listed, steps 0 to 4 each preload one and steps 5 to 9 return at once.
void PreloadMusic(int step) {
    constexpr int count = static_cast<int>(std::size(GameManager::PreloadedMusic));
    if (step < 0 || step >= count) return;
    engine::AudioOutput* output = engine::AudioSystem::output();
    // Without an audio output, or with a clip that is not there, the track is skipped and loading
    // goes on. Exists has to come first, because the result of Find is dereferenced below.
    if (output == nullptr || !engine::AudioClips::Exists(GameManager::PreloadedMusic[step])) return;
    output->Preload(*engine::AudioClips::Find(GameManager::PreloadedMusic[step]));
}
}  // namespace

void GameManager::TableLoadPlus() {
    // Moves the title's bar on by one notch. Process calls it once in each of steps 0 to 5;
    // without a title it does nothing, so the sequence also runs in a scene that has no title.
    if (UI_Main* title = UI_Main::Instance) title->ProgressState();
}

void GameManager::GameDataLoad() { m_GameData.LoadData_PlayerPrefs(false); }

// Steps 0 to 8 end by waiting one frame, and 7 and 8 do nothing else. Step 9 ends the coroutine
// without a wait, so callback runs in the same frame that step begins.
engine::Co GameManager::Process(std::function<void()> callback) {
    TableDataManager* tables = TableDataManager::Instance();
    for (int step = 0; step < 10; ++step) {
        m_LoadingStep = step;
        PreloadMusic(step);
        switch (step) {
            case 0:
                if (isPlayFromEditor) {
                    // From the editor the bar is not shown: step 1's tables load now and
                    // the sequence goes on at step 2.
                    tables->Load_GateWay();
                    tables->Load_GoldBox();
                    // The loop's increment turns this 1 into 2 after the wait below, so the tables
                    // just read are not read again by case 1.
                    step = 1;
                } else if (UI_Main* title = UI_Main::Instance) {
                    title->ProgressLoading();
                }
                TableLoadPlus();
                break;
            case 1:
                tables->Load_GateWay();
                tables->Load_GoldBox();
                TableLoadPlus();
                break;
            case 2:
                tables->Load_Shop();
                tables->Load_DailyReward();
                tables->Load_MissionGold();
                tables->Load_BuyGold();
                tables->Load_Achivement();
                tables->Load_FreeCoinReward();
                tables->Load_PackageItem();
                tables->Load_FreeBoxReward();
                tables->Load_ADPresent();
                tables->Load_StartReward();
                TableLoadPlus();
                break;
            case 3:
                // The order matters: GameSetting applies the save, so GameDataLoad has to fill
                // m_GameData first. Step 4 also reads GamePlayFirst from it.
                m_WorldData = DataManager::LoadWorld(0);
                GameDataLoad();
                GameSetting();
                TableLoadPlus();
                break;
            case 4:
                if (m_GameData.GamePlayFirst) {
                    tables->LocalTextSetting(engine::DeviceInfo::Language());
                } else {
                    int language = SecurityPlayerPrefs::GetInt("CurrenLanguage", 0);
                    // The stored number is checked before the cast, because a cast would accept a
                    // value the enum does not have. PL is still accepted; -1 or PL + 1 becomes 0.
                    if (language < 0 || language > static_cast<int>(TableDataManager::Language::PL)) {
                        engine::Log::Warning("loading: the stored language " + std::to_string(language) +
                                             " is not one of the game's; Korean is used");
                        language = 0;
                    }
                    tables->currentLanguage = static_cast<TableDataManager::Language>(language);
                }
                tables->Load_LocalizingTable();
                TableLoadPlus();
                break;
            case 5:
                // The answer to the time check comes on a later frame and is not waited for here,
                // so dailyrewardchk may still change after this step.
                GetCurrentTime();
                TableLoadPlus();
                break;
            case 6:
                // Must run before entry 1 is read: in a scene built for stage play, that entry is
                // null until the deferred screens are made.
                MakeDeferredScreens();
                if (m_UIRootInfo.size() > 1 && m_UIRootInfo[1]) m_UIRootInfo[1]->gameObject()->SetActive(true);
                StopWatch::Start();
                // The stage list from the save just loaded (step 3).
                StageItemManager::Instance()->Init();
                StopWatch::Stop("StageItemManager Init");
                break;
            case 9:
                // Set before callback runs, so that code called from it already sees the sequence
                // as ended.
                m_LoadingStep = 10;
                if (callback) callback();
                co_return;
            default:
                break;
        }
        co_await engine::NextFrame();
    }
}

void GameManager::StartGame() {
    m_WorldData = DataManager::LoadWorld(0);
    m_UserHaveGoldCheckTime = SecurityPlayerPrefs::GetLong("GoldCheckTime", 0);
    StopWatch::Start();
    if (UI_Main* title = UI_Main::Instance) title->ProgressLoadingEnd();
    StopWatch::Stop("Loading");
    // This switch is for a start from the editor only; on the other route StartGame leaves the
    // screen as it is.
    if (isPlayFromEditor) SetGameState(GAMESTATE::ThreeMatch);
}
