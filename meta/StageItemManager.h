// The world map's stage list and progress holder. It lives for the whole run: Instance gives
// the one registered by Awake, else one made on first use and kept from then on.
//
// Instance is defined in this header, so the player save below can read the map's current
// stage without linking the meta screens.
#pragma once
#include <cstdint>
#include <memory>

class StageItemManager {
public:
    static StageItemManager* Instance() {
        if (s_Instance == nullptr) {
            s_Created = std::make_unique<StageItemManager>();
            s_Instance = s_Created.get();
        }
        return s_Instance;
    }

    // 0-based index of the newest playable stage.
    std::int32_t CurrentStage = 0;

    void Awake();
    void OnDestroy();

    // Forgets the instance (scene teardown and test fixtures).
    static void ResetStatics() {
        s_Instance = nullptr;
        s_Created.reset();
    }

private:
    static inline StageItemManager* s_Instance = nullptr;
    static inline std::unique_ptr<StageItemManager> s_Created;
};
