/*
 * Hands texts and pictures to the system's share sheet and takes screen captures. ShareImg
 * captures the screen to a file and shares it from the callback, once the capture has ended;
 * GeneralShare builds its request and shares at once. The ScreenCapture component runs as a
 * coroutine, keeps the picture in captureTexture and, when asked, writes it under a name made from
 * the local time.
 */
#include "services/ShareScreenShot.h"

#include <chrono>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/device/ScreenCapture.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/Camera.h"

namespace {

// A share whose title is also its subject, as the plain shares send it.
engine::ShareRequest TitledRequest(const std::string& title, const std::string& text, const char* mimeType) {
    engine::ShareRequest request;
    request.title = title;
    request.subject = title;
    request.text = text;
    request.mimeType = mimeType;
    return request;
}

}  // namespace

void ShareScreenShot::ShareImg() {
    shareSubject = engine::Settings::Get("share.subject", "Sweet Match");
    shareMessage = engine::Settings::Get("share.message", "Easy and fun sweet puzzle game");
    shareTitle = engine::Settings::Get("share.title", "Sweet Match Best Score!");
    const std::filesystem::path path = engine::Application::persistentDataPath() / FileName;
    // The callback runs after the capture, so it gets copies of the texts and does not hold this;
    // it works even if the component is gone by then.
    const std::string title = shareTitle;
    const std::string message = shareMessage;
    const std::string subject = shareSubject;
    CO_CaptureScreenshot(path, 0, [path, title, message, subject] {
        engine::ShareRequest request;
        request.title = title;
        request.text = message;
        request.subject = subject;
        request.mimeType = "image/png";
        std::error_code ec;
        // Without the picture the texts still go.
        if (std::filesystem::exists(path, ec)) request.imageFile = path;
        engine::ShareSheet::Share(request);
    });
}

void ShareScreenShot::CO_CaptureScreenshot(const std::filesystem::path& path, int, std::function<void()> callback) {
    // The callback runs whether or not the capture succeeded; ok decides only the log line.
    // ShareImg relies on this to send its texts without a picture.
    engine::ScreenCapture::CaptureScreenshot(path, [callback = std::move(callback)](bool ok, const std::filesystem::path& file) {
        if (ok) engine::Log::Info("Save img Path: " + file.string());
        if (callback) callback();
    });
}

void GeneralShare::shareText(const std::string& title, const std::string& text) { ShareAndroidText(title, text); }

void GeneralShare::ShareAndroidText(const std::string& title, const std::string& text) {
    engine::ShareSheet::Share(TitledRequest(title, text, "text/plain"));
}

void GeneralShare::shareImageWithText(const std::string& title, const std::string& text,
                                      const engine::Texture2D& texture) {
    // The file name is fixed, so each share overwrites the picture of the one before.
    const std::filesystem::path path = engine::Application::persistentDataPath() / "ShareImage.png";
    engine::ScreenCapture::SavePng(texture, path);
    ShareAndroidImageWithText(path, title, text);
}

void GeneralShare::ShareAndroidImageWithText(const std::filesystem::path& path, const std::string& title,
                                             const std::string& text) {
    engine::ShareRequest request = TitledRequest(title, text, "image/*");
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    engine::Log::Info(std::string("[GeneralShare] File exist : ") + (exists ? "True" : "False"));
    engine::Log::Info("[GeneralShare] file path : " + path.string());
    request.imageFile = path;
    engine::ShareSheet::Share(request);
}

// Without a main camera both sizes are 0.
void ScreenCapture::Awake() {
    engine::Camera* camera = engine::Camera::main();
    width = camera != nullptr ? static_cast<int>(camera->pixelWidth()) : 0;
    height = camera != nullptr ? static_cast<int>(camera->pixelHeight()) : 0;
}

// Every part has a fixed width, so the names sort by time. 5 March 2024, 09:07:02 gives
// "capture_2024-03-05_09-07-02.png", 31 characters, well within the buffer.
std::string ScreenCapture::CaptureFileName(const std::tm& local) {
    char buf[64];
    std::strftime(buf, sizeof buf, "capture_%Y-%m-%d_%H-%M-%S.png", &local);
    return buf;
}

std::filesystem::path ScreenCapture::getCaptureName() const {
    const std::filesystem::path folder = engine::Application::persistentDataPath() / saveDir;
    std::error_code ec;
    // With an error code the call does not throw; a folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return folder / CaptureFileName(local);
}

void ScreenCapture::screenCapture() { StartCoroutine(Co_Capture(false)); }
void ScreenCapture::screenCapture2() { StartCoroutine(Co_Capture(true)); }

engine::Co ScreenCapture::Co_Capture(bool save) {
    // Waiting for the end of the frame lets the capture take a fully drawn picture.
    co_await engine::WaitForEndOfFrame();
    // The engine:: prefix is needed: inside this class the bare name ScreenCapture means the
    // component itself.
    captureTexture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!save) co_return;
    if (engine::ScreenCapture::SavePng(captureTexture, getCaptureName())) {
        engine::Log::Info("Capture Success: " + getCaptureName().string());
    }
}
