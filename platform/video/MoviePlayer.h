// MoviePlayer: plays a movie full screen over everything, on a background colour (white
// unless set), until it ends or the player touches the screen. The start-up scene plays
// "play.mp4" with it; the scene's own rules (moving on after a time) stay with the scene.
//
//   auto* player = go->AddComponent<engine::MoviePlayer>();
//   player->onFinished = [](bool skipped) { ... };   // once, at the end or on a skip
//   player->Play("play.mp4");
//
// The movie is a resource path, looked up in the packaged data folder, then in the build's
// generated data folder (where the build encodes play.mp4). Play shows the first frame in
// the same frame; after that the picture follows real time (Time::realtimeMicros), so a
// slow frame drops movie frames rather than slowing the movie. The player makes a child
// object "MovieScreen" on layer kLayer with a camera above every other (depth kDepth) that
// clears to the background colour, the picture and a collider over the whole view, so
// touches during the movie reach nothing beneath it.
//
// Ending: after the last frame has had its time, or at a touch when skipByTouch is set (a
// touch in a frame after Play), the screen is taken down and onFinished(skipped) is called.
// A movie that cannot be found or decoded is logged and ends at once: onFinished(false)
// runs from the player's next Update, never inside Play. Stop, or switching the player off,
// ends it without calling onFinished.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture2D.h"
#include "platform/video/MovieDecoder.h"

namespace engine {

class GameObject;
class MovieScreen;

class MoviePlayer : public Component {
public:
    static constexpr int kLayer = 31;
    static constexpr float kDepth = 1000.0f;

    Color backgroundColor = Color::white();
    bool skipByTouch = true;
    std::function<void(bool skipped)> onFinished;

    MoviePlayer() = default;
    MoviePlayer(const MoviePlayer&) = delete;

    // Starts the movie (any movie playing is stopped first, without a report).
    void Play(const std::string& path);
    void Stop();

    bool isPlaying() const { return m_Playing; }
    bool finished() const { return m_Finished; }
    bool skipped() const { return m_Skipped; }
    // Movie frames that became the picture (frames due within one game frame count once).
    int framesShown() const { return m_FramesShown; }
    int framesDecoded() const { return m_FramesDecoded; }
    // The picture now shown (null when none).
    std::shared_ptr<const Texture2D> picture() const { return m_Picture; }
    GameObject* screenObject() const;

    // The file a movie path names, if any (paths leaving the data folders are refused).
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
    static std::vector<std::filesystem::path> SearchFolders();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowScreen(bool show);
    bool DecodeNext();
    void Finish(bool skipped);

    MovieDecoder m_Decoder;
    std::shared_ptr<Texture2D> m_Picture;
    Texture2D m_Next{1, 1};
    std::int64_t m_NextAt = 0;
    bool m_HasNext = false;
    std::int64_t m_LastAt = 0;
    std::int64_t m_FrameMicros = 0;
    std::int64_t m_StartMicros = 0;
    int m_FramesShown = 0;
    int m_FramesDecoded = 0;
    bool m_Playing = false;
    bool m_Finished = false;
    bool m_Skipped = false;
    bool m_FailPending = false;
    bool m_Touched = false;
    Ref<GameObject> m_Screen;
    Ref<MovieScreen> m_ScreenRenderer;

    friend class MovieTouchArea;
};

}  // namespace engine
