// The opening scene ("Opening"), the first of the start-up road: the movie "play.mp4" full
// screen on white, without controls; 2 s of real time after it started the scene "logo"
// follows, whether or not the movie has ended. The start-up marker (StartupMarker) is
// made here, so the game scene knows it was reached through this road.
//
//   OpeningMovie::Build() is the scene's registered builder (GameLibrary).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class MoviePlayer;
}

class OpeningMovie : public engine::Component {
public:
    static constexpr const char* SceneName = "Opening";
    static constexpr const char* Movie = "play.mp4";
    static constexpr float Seconds = 2.0f;

    // Real time since start-up, when the component started.
    float Starttime = 0.0f;

    static void Build();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::MoviePlayer> m_Player;
};
