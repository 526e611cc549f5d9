// Screenshots taken by game code: the whole screen as drawn at the end of a frame (popups
// included), written as a PNG that replaces an older file of the same name.
//
//   engine::ScreenCapture::CaptureScreenshot("ShareImg.png", [](bool ok, const std::filesystem::path& file) {
//       ... the file is complete here (or ok is false and the error was logged) ...
//   });
//
// A relative path is taken inside the persistent data folder (Application.h). The capture
// happens in the end-of-frame phase of the frame in which it is asked for (or of the next
// frame when asked outside a frame), after every sequence waiting for the end of that frame;
// the callback runs right after the file is written. The file is replaced atomically.
//
// Who reads the pixels is the backend's choice (ScreenReader): the window backend reads its
// renderer back; a program without one gets a blank (black) picture of the screen's size, as
// the headless backend draws no pixels. A program that links the SDL backend can draw the
// headless draw list into pixels with SdlScreenReader's surface mode.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/render/Texture2D.h"

namespace engine {

// Reads what the screen shows now, at the screen's size (Screen::width x height), RGB24.
class ScreenReader {
public:
    virtual ~ScreenReader();
    virtual std::optional<Texture2D> ReadScreen() = 0;
};

class ScreenCapture {
public:
    using Done = std::function<void(bool ok, const std::filesystem::path& file)>;
    static void CaptureScreenshot(const std::filesystem::path& path, Done done = {});
    // The screen now, from the reader (blank without one). Call it at the end of a frame.
    static Texture2D CaptureScreenshotAsTexture();
    // Encodes a picture as PNG and replaces the file with it; false (logged) on failure.
    static bool SavePng(const Texture2D& picture, const std::filesystem::path& file);

    // The backend's reader; null: blank pictures. Returns the previous one.
    static std::shared_ptr<ScreenReader> SetReader(std::shared_ptr<ScreenReader> reader);
    static ScreenReader* reader();
    // Captures asked for and not yet taken.
    static int pending();
};

}  // namespace engine
