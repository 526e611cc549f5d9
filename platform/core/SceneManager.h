// Scenes are builders registered by name. LoadScene takes effect at the end of the frame
// (its last phase): every root object not kept across loads is destroyed (OnDisable,
// OnDestroy), the static resets run (StaticResets.h), pending delayed calls of destroyed
// components are gone, and the builder creates the new scene's objects. Objects marked
// with DontDestroyOnLoad (their whole tree) survive.
#pragma once
#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Loads at the end of the current frame (or of the next one, outside a frame). The last
    // request of a frame wins. An unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name);
    // Loads at once; for start-up and tests, outside a frame (inside one it is deferred).
    static void LoadSceneNow(const std::string& name);
    static const std::string& activeSceneName();
    static bool loadPending();

    // Keeps obj's root and its tree across loads.
    static void DontDestroyOnLoad(GameObject* obj);

    // Engine phase and shutdown.
    static void RunPendingLoad();
    static void Reset();  // forgets scenes, the active name and any pending load
};

inline void RegisterScene(const std::string& name, SceneManager::Builder builder) {
    SceneManager::RegisterScene(name, std::move(builder));
}
inline void LoadScene(const std::string& name) { SceneManager::LoadScene(name); }
inline void DontDestroyOnLoad(GameObject* obj) { SceneManager::DontDestroyOnLoad(obj); }

}  // namespace engine
