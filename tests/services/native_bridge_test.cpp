// The native bridge over the plugin's stand-in: the device facts, a device id that stays the
// same from one run to the next (and a saved one that wins), the guarded defaults when the
// plugin is missing, the plugin's messages reaching the scene object, quitting.
#include <gtest/gtest.h>

#include "ads_fixture.h"

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/device/DeviceId.h"
#include "platform/device/DeviceInfo.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/native/NativePlugin.h"
#include "platform/store/PlayerPrefs.h"
#include "services/FirebaseManager.h"
#include "services/Native_Brige.h"

namespace {

// Imitates a fresh start of the program: statics reset, then an empty preference store and a new
// backend. The user folder belongs to the caller and so stays the same between two calls.
std::string IdOfARun() {
    engine::StaticResets::RunAll();
    engine::ScopedPrefStore prefs;  // a fresh save each run: the id does not come from it
    engine::HeadlessBackend backend;
    return Native_Brige::GetUUID();
}

// The folder must outlive both runs. Created inside the helper, it would be new each time and the
// second run would have nothing from the first.
TEST(NativeBridge, TheDeviceIdIsTheSameInTwoRuns) {
    adtest::UserFolder folder;
    const std::string first = IdOfARun();
    EXPECT_TRUE(engine::DeviceId::IsWellFormed(first)) << first;
    EXPECT_EQ(IdOfARun(), first);
}

// Asks for the device's id first, so the saved one has to win over an id that has already been
// handed out.
TEST(NativeBridge, ASavedIdWinsAndIsNeverReplacedByThePlugins) {
    adtest::UserFolder folder;
    engine::StaticResets::RunAll();
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend;
    const std::string device = Native_Brige::GetUUID();
    Native_Brige::SetUUID("restored-id");
    EXPECT_EQ(Native_Brige::GetUUID(), "restored-id");
    // Rules out that the two ids were equal from the start, which would make the check above prove
    // nothing.
    EXPECT_NE(device, "restored-id");
}

// Each bridge call has to return its own default and log an error that names the call.
TEST(NativeBridge, AMissingPluginGivesTheFixedDefaultsAndLogsEachCall) {
    adtest::UserFolder folder;
    engine::StaticResets::RunAll();
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend;
    engine::NativePluginStandIn::Current()->missing = true;
    engine::Log::Capture log;
    // The default is online, so a missing plugin does not make the game act as if it had no
    // connection.
    EXPECT_TRUE(Native_Brige::isOnline());
    EXPECT_EQ(Native_Brige::GetLanguage(), "");
    EXPECT_EQ(Native_Brige::GetCountry_ISO_3166_1(), "");
    // The default is the four-letter text "null", not an empty id, so callers cannot detect it by
    // testing for empty.
    EXPECT_EQ(Native_Brige::GetUUID(), "null");
    for (const char* op : {"isOnline Err:", "GetLanguage Err:", "GetCountry_ISO_3166_1 Err:", "GetUUID Err:"}) {
        EXPECT_TRUE(log.Contains(op, engine::LogLevel::Error)) << op;
    }
    Native_Brige::Application_Quit();
    EXPECT_TRUE(log.Contains("Application_Quit Err:", engine::LogLevel::Error));
    // The failed quit call is logged, and no quit is requested in its place.
    EXPECT_FALSE(engine::Engine::quitRequested());
}

TEST(NativeBridge, TheStandInAnswersFromTheDeviceAndQuits) {
    adtest::UserFolder folder;
    engine::StaticResets::RunAll();
    engine::ScopedPrefStore prefs;
    engine::HeadlessBackend backend;
    // False is the opposite of the missing-plugin default, so this answer can only come through
    // the device facts.
    engine::DeviceInfo::SetOnlineOverride(false);
    EXPECT_FALSE(Native_Brige::isOnline());
    engine::DeviceInfo::SetOnlineOverride(std::nullopt);
    EXPECT_EQ(Native_Brige::GetLanguage(), engine::DeviceInfo::Language());
    EXPECT_EQ(Native_Brige::GetCountry_ISO_3166_1(), engine::DeviceInfo::Country());
    // Subscribes first, so there is something for the quit to let go of.
    FirebaseManager::Instance()->initCloudMessaging();
    Native_Brige::Application_Quit();
    EXPECT_FALSE(engine::AnalyticsSdk::Get()->pushSubscribed()) << "the push events are let go first";
    EXPECT_TRUE(engine::Engine::quitRequested());
}

TEST(NativeBridge, ThePluginsMessagesReachTheBridgeObject) {
    adtest::UserFolder folder;
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    // Messages find their target by name, so this object's name must match the first argument of
    // SendToGame below, and the method names must match as text too.
    engine::GameObject::Create("Native_Brige")->AddComponent<Native_Brige>();
    int cancelled = 0;
    Native_Brige::OnCancelMoreGame = [&] { ++cancelled; };
    engine::Log::Capture log;
    auto* plugin = engine::NativePluginStandIn::Current();
    // All three are sent before any frame runs, and the single step below must deliver every one
    // of them.
    plugin->SendToGame("Native_Brige", "PluginLog", "hello");
    plugin->SendToGame("Native_Brige", "GamePlaychk", "x");
    plugin->SendToGame("Native_Brige", "CancelMoreGame", "");
    EXPECT_FALSE(log.Contains("Plugin : hello")) << "delivered on a later frame";
    backend.Step(1);
    EXPECT_TRUE(log.Contains("Plugin : hello"));
    EXPECT_TRUE(log.Contains("GamePlaychk:::::::::::::::::::::"));
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
