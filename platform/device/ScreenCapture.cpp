/*
 * Queues screenshot requests and serves them from an end-of-frame hook. For each request the hook
 * takes a picture from the installed reader, or a blank one, saves it as PNG and then calls back
 * with the result. The queue, the reader and the one-time flags share one static state; a static
 * reset empties only the queue.
 */
#include "platform/device/ScreenCapture.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/device/Application.h"
#include "platform/store/AtomicFile.h"

namespace engine {

ScreenReader::~ScreenReader() = default;

namespace {

struct Request {
    std::filesystem::path file;
    ScreenCapture::Done done;
};

struct State {
    std::shared_ptr<ScreenReader> reader;
    std::vector<Request> queue;
    bool hooked = false;
    bool toldBlank = false;
};

State& S() {
    static State s;
    return s;
}

// Captures asked for before a shutdown are dropped with it; the reader belongs to the
// backend, which clears it itself.
const int kCaptureReset = StaticResets::Register("ScreenCapture", [] { S().queue.clear(); });

void TakePending() {
    std::vector<Request> due;
    // Emptying the queue before the loop lets a callback ask for another capture: it lands in the
    // fresh queue for a later pass, and the list being walked stays unchanged.
    due.swap(S().queue);
    for (Request& r : due) {
        const bool ok = ScreenCapture::SavePng(ScreenCapture::CaptureScreenshotAsTexture(), r.file);
        // The callback also runs when saving failed, with ok false.
        if (r.done) r.done(ok, r.file);
    }
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path, Done done) {
    (void)kCaptureReset;
    // One hook serves all requests; without the flag each request would add another.
    if (!S().hooked) {
        // Hooks run after the phase's own work: sequences waiting for the end of the frame
        // have drawn or asked by then.
        Engine::AddPhaseHook(FramePhase::EndOfFrame, [] { TakePending(); });
        S().hooked = true;
    }
    // The full path is settled now, and the callback is given this one.
    std::filesystem::path file = path.is_absolute() ? path : Application::persistentDataPath() / path;
    S().queue.push_back({std::move(file), std::move(done)});
}

Texture2D ScreenCapture::CaptureScreenshotAsTexture() {
    const int w = Screen::width(), h = Screen::height();
    if (S().reader) {
        if (std::optional<Texture2D> picture = S().reader->ReadScreen()) return std::move(*picture);
        Log::Error("screen capture: the screen could not be read; the picture is blank");
    } else if (!S().toldBlank) {
        // Told once, whereas a reader that fails is logged at each capture.
        S().toldBlank = true;
        Log::Info("screen capture: this backend draws no pixels; screenshots are blank pictures of the screen's size");
    }
    Texture2D blank(w, h, TextureFormat::RGB24);
    return blank;
}

bool ScreenCapture::SavePng(const Texture2D& picture, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    if (png.empty()) return false;
    std::string error;
    if (!AtomicFile::Replace(file, png, error)) {
        Log::Error("screen capture: cannot write " + file.string() + " (" + error + ")");
        return false;
    }
    return true;
}

std::shared_ptr<ScreenReader> ScreenCapture::SetReader(std::shared_ptr<ScreenReader> reader) {
    // The old reader is handed to the caller, so it is not destroyed here while still in use.
    std::shared_ptr<ScreenReader> previous = std::move(S().reader);
    S().reader = std::move(reader);
    return previous;
}

ScreenReader* ScreenCapture::reader() { return S().reader.get(); }

int ScreenCapture::pending() { return static_cast<int>(S().queue.size()); }

}  // namespace engine
