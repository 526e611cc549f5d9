/*
 * Plays a movie by keeping two frames: the picture on screen and one decoded ahead with its due
 * time. Play finds the file, shows the first frame and fetches the second; Update then compares
 * the real-time clock with the waiting frame's time, moves due frames into the picture and decodes
 * further. Every ending, whether by time, touch or a failed start, goes through Finish, which
 * stops first and reports afterwards. Stop alone ends playback silently, and the screen object it
 * hides is kept for the next Play.
 */
#include "platform/video/MoviePlayer.h"

#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/video/MovieScreen.h"

#ifndef GAME_GENERATED_DATA_DIR
#define GAME_GENERATED_DATA_DIR ""
#endif

namespace engine {

// The collider over the movie's view: it takes every touch during the movie and tells the
// player about presses.
class MovieTouchArea : public BoxCollider2D {
public:
    Ref<MoviePlayer> player;

protected:
    // Only records the press. The player's next Update decides whether it ends the movie, so
    // onFinished does not run from inside touch handling.
    void OnPointerDown(const PointerEvent&) override {
        if (player) player->m_Touched = true;
    }
};

namespace {

bool IsSafeRelative(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    // On Windows "C:movie.mp4" and "\movie.mp4" are not absolute, yet joining them to a folder
    // would drop part or all of that folder, so root names and root directories are refused
    // separately.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        // Whole path parts are compared: "clips/../x.mp4" is refused, while "a..b.mp4" passes.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::vector<std::filesystem::path> MoviePlayer::SearchFolders() {
    std::vector<std::filesystem::path> out{Resources::Root()};
    const std::string generated = GAME_GENERATED_DATA_DIR;
    if (!generated.empty()) out.emplace_back(generated);
    return out;
}

// The first folder holding the file wins, so a packaged movie hides a generated one of the same
// name. The error_code overload makes a missing or unreadable folder count as no match instead of
// throwing.
std::optional<std::filesystem::path> MoviePlayer::Resolve(const std::string& path) {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::error_code ec;
    for (const auto& folder : SearchFolders()) {
        const std::filesystem::path candidate = folder / path;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

GameObject* MoviePlayer::screenObject() const { return m_Screen.get(); }

void MoviePlayer::Play(const std::string& path) {
    // Also drops a failure still waiting from an earlier Play, so that one is never reported.
    Stop();
    m_Finished = m_Skipped = m_Touched = false;
    m_FramesShown = m_FramesDecoded = 0;
    const std::optional<std::filesystem::path> file = Resolve(path);
    if (!file) {
        Log::Error("movie: \"" + path + "\" is not in the data folders; nothing plays");
        // m_Playing stays false on this path. The next Update turns the flag into Finish(false),
        // unless Stop or another Play clears it first.
        m_FailPending = true;
        return;
    }
    if (!m_Decoder.Open(*file)) {
        m_FailPending = true;
        return;
    }
    // A fresh texture for each movie: whoever still holds the previous picture() keeps its pixels
    // untouched.
    auto picture = std::make_shared<Texture2D>(m_Decoder.width(), m_Decoder.height());
    std::int64_t firstAt = 0;
    if (!m_Decoder.NextFrame(*picture, firstAt)) {
        // A decoder failure has already been logged by the decoder; only a stream that ends
        // without a single frame needs a line here.
        if (!m_Decoder.failed()) Log::Error("movie " + file->string() + ": it holds no frame; nothing plays");
        m_Decoder.Close();
        m_FailPending = true;
        return;
    }
    m_Picture = std::move(picture);
    m_FramesDecoded = m_FramesShown = 1;
    m_LastAt = firstAt;
    const double rate = m_Decoder.frameRate();
    // How long the last frame stays up, as no later frame marks its end. 25 frames per second give
    // 40000 microseconds; an unstated rate falls back to about 30 per second.
    m_FrameMicros = rate > 0.0 ? static_cast<std::int64_t>(std::llround(1e6 / rate)) : 33333;
    // Times count from the first frame, which shows now.
    m_StartMicros = Time::realtimeMicros() - firstAt;
    m_Playing = true;
    ShowScreen(true);
    DecodeNext();
}

// Can be called repeatedly and before any Play. It leaves m_Finished and m_Skipped alone, so the
// result of the last movie can still be read.
void MoviePlayer::Stop() {
    m_Playing = false;
    m_FailPending = false;
    m_HasNext = false;
    m_Decoder.Close();
    ShowScreen(false);
}

// m_NextAt and m_Next mean something only while m_HasNext is true. A decoding error part-way looks
// the same as the end of the stream here, so the movie then finishes normally.
bool MoviePlayer::DecodeNext() {
    m_HasNext = m_Decoder.NextFrame(m_Next, m_NextAt);
    if (m_HasNext) ++m_FramesDecoded;
    return m_HasNext;
}

void MoviePlayer::Finish(bool skipped) {
    // Everything is stopped and the result stored before the callback, so the callback may call
    // Play again without its new state being overwritten.
    Stop();
    m_Finished = true;
    m_Skipped = skipped;
    if (onFinished) {
        // Runs a copy, because the callback may assign a new onFinished while it is still
        // executing.
        auto done = onFinished;
        done(skipped);
    }
}

void MoviePlayer::Update() {
    if (m_FailPending) {
        Finish(false);
        // Nothing may follow Finish in this method: its callback may already have started another
        // movie.
        return;
    }
    if (!m_Playing) return;
    if (skipByTouch && m_Touched) {
        Finish(true);
        return;
    }
    // On the stream's own timeline: if the first frame is stamped 80000, elapsed starts at 80000,
    // and a frame stamped 120000 falls due 40 ms after Play.
    const std::int64_t elapsed = Time::realtimeMicros() - m_StartMicros;
    bool changed = false;
    // Catches up after a slow game frame. With frames at 0, 40, 80 and 120 ms and the first Update
    // at 100 ms, the 40 and 80 ms frames are taken and 120 waits: four decoded, two shown.
    while (m_HasNext && m_NextAt <= elapsed) {
        if (m_Next.width() == m_Picture->width() && m_Next.height() == m_Picture->height()) {
            // Exchanging the buffers avoids a copy and hands the old picture's memory to the next
            // decode.
            std::swap(m_Picture->pixels(), m_Next.pixels());
        } else {
            m_Picture->pixels() = m_Next.pixels();
        }
        m_LastAt = m_NextAt;
        changed = true;
        DecodeNext();
    }
    if (changed) {
        // Once after the loop, so only the newest due frame is applied.
        m_Picture->Apply();
        ++m_FramesShown;
    }
    if (m_Screen) {
        // The touch area follows the view (the window may have been resized).
        auto* area = m_Screen->GetComponent<MovieTouchArea>();
        auto* camera = m_Screen->GetComponent<Camera>();
        if (area && camera) area->size = {camera->worldRect().width, camera->worldRect().height};
    }
    // Checked against the last frame taken: stamped at 2000000 with 40000 per frame, the movie
    // ends at 2040000.
    if (!m_HasNext && elapsed >= m_LastAt + m_FrameMicros) Finish(false);
}

void MoviePlayer::ShowScreen(bool show) {
    if (!show) {
        if (m_Screen) m_Screen->SetActive(false);
        if (m_ScreenRenderer) m_ScreenRenderer->picture.reset();
        return;
    }
    if (!m_Screen) {
        GameObject* screen = GameObject::Create("MovieScreen", gameObject());
        screen->SetLayer(kLayer);
        screen->transform()->localPosition = Vector3(0, 0, -10);
        auto* camera = screen->AddComponent<Camera>();
        camera->depth = kDepth;
        // The unsigned 1 matters: layer 31 is the top bit of a 32-bit mask, beyond the range of a
        // signed int.
        camera->cullingMask = 1u << kLayer;
        camera->clearFlags = CameraClearFlags::SolidColor;
        auto* renderer = screen->AddComponent<MovieScreen>();
        renderer->camera = camera;
        auto* area = screen->AddComponent<MovieTouchArea>();
        area->player = this;
        area->size = {camera->worldRect().width, camera->worldRect().height};
        m_Screen = screen;
        m_ScreenRenderer = renderer;
    }
    // Set on every show, so a backgroundColor changed between movies takes effect at the next
    // Play.
    if (auto* camera = m_Screen->GetComponent<Camera>()) camera->backgroundColor = backgroundColor;
    m_ScreenRenderer->picture = m_Picture;
    m_Screen->SetActive(true);
}

void MoviePlayer::OnDisable() { Stop(); }

void MoviePlayer::OnDestroy() { Stop(); }

}  // namespace engine
