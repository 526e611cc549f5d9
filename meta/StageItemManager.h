// The world map's stage list and progress holder. It lives for the whole run: Instance gives
// the one in the scene, else one made on first use on an object kept across scene loads.
// The player save below reads its current stage through CurrentSave (plugged in at start-up).
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class StageItemManager : public engine::Component {
public:
    static StageItemManager* Instance() { return engine::SingletonSlot<StageItemManager>::FindOrCreate(true); }

    // 0-based index of the newest playable stage.
    std::int32_t CurrentStage = 0;

protected:
    void Awake() override {
        if (engine::SingletonSlot<StageItemManager>::Get() == nullptr) engine::SingletonSlot<StageItemManager>::Set(this);
    }
    void OnDestroy() override { engine::SingletonSlot<StageItemManager>::Clear(this); }
};
