/*
 * Swaps scenes by name. LoadScene only notes its request in one pending slot, which RunPendingLoad
 * takes up later; LoadSceneNow loads at once unless a frame is running or the world is busy. Both
 * paths end in DoLoad, which tears down the old scene and runs the new builder. The shared state
 * has no lock, so calls must not overlap across threads.
 */
#include "platform/core/SceneManager.h"

#include <map>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace engine {

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> scenes;
    std::string active;
    std::optional<std::string> pending;
};
// Never freed, so it can be used from static initialisers and during exit.
SceneState& S() {
    static auto* s = new SceneState();
    return *s;
}

void DoLoad(const std::string& name) {
    SceneState& s = S();
    auto it = s.scenes.find(name);
    if (it == s.scenes.end()) return;
    // The old scene goes first; its kind-wide statics are reset before the new one builds.
    World::DestroyAll(true);
    StaticResets::RunAll();
    // Set before the builder runs, so code it calls already sees the new name.
    s.active = name;
    // Held as a copy: a builder that registers its own name again would otherwise replace the
    // function being run.
    const SceneManager::Builder builder = it->second;
    if (builder) builder();
    Log::Info("scene \"" + name + "\" loaded");
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().scenes[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return S().scenes.count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        return;
    }
    S().pending = name;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        return;
    }
    if (Engine::inFrame() || World::busy()) {
        S().pending = name;
        return;
    }
    S().pending.reset();
    DoLoad(name);
}

const std::string& SceneManager::activeSceneName() { return S().active; }
bool SceneManager::loadPending() { return S().pending.has_value(); }

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (obj == nullptr) return;
    World::SetKeptAcrossLoads(obj->transform()->root()->gameObject(), true);
}

void SceneManager::RunPendingLoad() {
    SceneState& s = S();
    if (!s.pending) return;
    const std::string name = *s.pending;
    // Emptied before the load, so a LoadScene made while it runs stays pending for the next call.
    s.pending.reset();
    DoLoad(name);
}

void SceneManager::Reset() {
    SceneState& s = S();
    s.scenes.clear();
    s.active.clear();
    s.pending.reset();
}

}  // namespace engine
