// The game program. Until the window backend drives it, it boots the engine headless,
// runs a few frames of an empty scene and reports what it did.
#include <cstdio>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {

// Counts the frames it sees and the sequence steps it runs.
class FrameProbe : public engine::Component {
public:
    int updates = 0;
    int sequenceSteps = 0;
    engine::Co Co_Tick() {
        for (;;) {
            ++sequenceSteps;
            co_await engine::WaitForSeconds(0.05f);
        }
    }

protected:
    void Start() override { StartCoroutine(Co_Tick()); }
    void Update() override { ++updates; }
};

}  // namespace

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::Log::Info("game: data folder " + engine::Resources::Root().string());
    int frames = 0;
    {
        engine::HeadlessBackend backend;
        engine::SceneManager::RegisterScene("Empty", [] {
            engine::GameObject::Create("Root")->AddComponent<FrameProbe>();
        });
        engine::SceneManager::LoadSceneNow("Empty");
        frames = backend.Step(10);
        const auto* probe = engine::FindObjectOfType<FrameProbe>();
        std::printf("game: booted the engine headless (%dx%d), loaded scene \"%s\" with %zu object(s)\n",
                    backend.screenWidth(), backend.screenHeight(),
                    engine::SceneManager::activeSceneName().c_str(), engine::World::ObjectCount());
        std::printf("game: ran %d frames, %.3f s of game time; Update ran %d times, a 0.05 s sequence %d steps\n",
                    frames, static_cast<double>(engine::Time::time()), probe ? probe->updates : 0,
                    probe ? probe->sequenceSteps : 0);
    }
    std::printf("game: shut down cleanly (%zu objects left); the window is not built yet\n",
                engine::World::ObjectCount());
    return frames == 10 ? 0 : 1;
}
