// The advertisement front: whether a rewarded advertisement can be shown now.
//
// Stand-in until the advertisement backends exist: IsAdReady answers what m_AdReady says
// (tests and the start-up set it); the backends will replace it by asking each in turn.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class AdManager : public engine::Component {
public:
    // Set when the front is created, cleared when it goes.
    static constexpr engine::InstanceRef<AdManager> Instance{};

    // True when a rewarded advertisement is ready to be shown.
    bool IsAdReady() const { return m_AdReady; }

    bool m_AdReady = false;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
