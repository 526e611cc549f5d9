// Sharing the screen (the file written at the end of the frame and handed to the share
// sheet, again on a second share), the developer's capture names, and the social wrapper
// (initialised on a later frame, activation reported, the login that never calls back).
#include <gtest/gtest.h>

#include "ads_fixture.h"

#include <filesystem>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"
#include "platform/device/Application.h"
#include "platform/device/ShareSheet.h"
#include "platform/sdk/social/SocialSdk.h"
#include "services/FaceBook_Manager.h"
#include "services/ShareScreenShot.h"

namespace {

// ShareImg only asks for the picture. The file is written and handed to the sheet when the frame
// ends, so the test steps one frame after each call.
TEST(ShareScreen, EachShareWritesTheScreenAndHandsItToTheSheet) {
    adtest::UserFolder folder;
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    const std::filesystem::path file = engine::Application::persistentDataPath() / "ShareImg.png";
    // A file left by an earlier run would make the existence checks meaningless.
    std::filesystem::remove(file);
    auto* share = engine::GameObject::Create("ShareScreenShot")->AddComponent<ShareScreenShot>();
    share->ShareImg();
    EXPECT_FALSE(std::filesystem::exists(file)) << "taken at the end of the frame";
    backend.Step(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto firstTime = std::filesystem::last_write_time(file);
    share->ShareImg();
    backend.Step(1);
    const auto& shared = engine::ShareSheetStandIn::Current()->shared();
    ASSERT_EQ(shared.size(), 2u);
    for (const engine::SharedItem& item : shared) {
        // Recorded with the share itself, so it shows that the file was written before the sheet
        // got its path.
        EXPECT_TRUE(item.imageExisted);
        EXPECT_EQ(item.request.imageFile, file);
        EXPECT_EQ(item.request.mimeType, "image/png");
        EXPECT_FALSE(item.request.title.empty());
        EXPECT_FALSE(item.request.text.empty());
        EXPECT_FALSE(item.request.subject.empty());
    }
    // Not strictly later, because two writes close together can carry the same time on a coarse
    // file clock.
    EXPECT_GE(std::filesystem::last_write_time(file), firstTime);
}

TEST(ShareScreen, CapturesAreNamedByTheLocalTime) {
    adtest::UserFolder folder;
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 125 and 2 mean March 2025. The
    // one-digit day, minute and second check the zero padding.
    t.tm_year = 125;
    t.tm_mon = 2;
    t.tm_mday = 3;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(ScreenCapture::CaptureFileName(t), "capture_2025-03-03_14-05-09.png");
}

TEST(SocialLogin, InitialisesOnALaterFrameAndNeverLogsIn) {
    adtest::UserFolder folder;
    engine::StaticResets::RunAll();
    engine::HeadlessBackend backend;
    auto* fb = engine::GameObject::Create("FaceBook_Manager")->AddComponent<FaceBook_Manager>();
    auto* sdk = engine::SocialSdkStandIn::Current();
    EXPECT_FALSE(sdk->IsInitialized());
    // Adding the component does not initialise the SDK; the first frame does, and reports one
    // activation.
    backend.Step(1);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(sdk->activations, 1);
    fb->Init();  // already initialised: only the activation
    EXPECT_EQ(sdk->activations, 2);
    bool called = false;
    for (int i = 0; i < 3; ++i) fb->FBLogin([&](bool, const std::string&) { called = true; });
    // Gives a delayed callback frames to arrive in before the flag is checked.
    backend.Step(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(FaceBook_Manager::isLoggedIn());
}

}  // namespace
