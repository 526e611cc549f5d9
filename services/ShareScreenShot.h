// Sharing the current screen: the result popup's share button calls ShareImg, which takes
// the whole screen at the end of the frame (popups included), writes it as "ShareImg.png"
// into the persistent data folder and hands it, with a title, a text and a subject, to the
// system's share sheet (engine::ShareSheet; on the desktop its stand-in). Each share
// replaces the same file. GeneralShare holds the plain text and image shares that no screen
// calls yet; ScreenCapture is the developer's numbered captures under the data folder's
// "ScreenShot".
#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/render/Texture2D.h"

class ShareScreenShot : public engine::Component {
public:
    static constexpr const char* FileName = "ShareImg.png";
    static constexpr engine::InstanceRef<ShareScreenShot> Instance{};

    std::string shareSubject;
    std::string shareMessage;
    std::string shareTitle;

    void ShareImg();
    // Captures the screen into path at the end of this frame, then runs callback.
    void CO_CaptureScreenshot(const std::filesystem::path& path, int time, std::function<void()> callback);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

class GeneralShare {
public:
    static void shareText(const std::string& title, const std::string& text);
    static void ShareAndroidText(const std::string& title, const std::string& text);
    static void shareImageWithText(const std::string& title, const std::string& text, const engine::Texture2D& texture);
    static void ShareAndroidImageWithText(const std::filesystem::path& path, const std::string& title,
                                          const std::string& text);
};

class ScreenCapture : public engine::Component {
public:
    int height = 0;
    int width = 0;
    engine::Texture2D captureTexture;
    std::string saveDir = "ScreenShot";

    void screenCapture();
    void screenCapture2();
    std::filesystem::path getCaptureName() const;
    // The capture's file name for a local time, "capture_yyyy-MM-dd_HH-mm-ss.png".
    static std::string CaptureFileName(const std::tm& local);

protected:
    void Awake() override;

private:
    engine::Co Co_Capture(bool save);
};
