// The advertisement front: whether a rewarded advertisement can be shown now.
//
// Stand-in until the advertisement backends exist: IsAdReady answers what m_AdReady says
// (tests and the start-up set it); the backends will replace it by asking each in turn.
#pragma once

class AdManager {
public:
    // Set when the front is created, cleared when it goes.
    static inline AdManager* Instance = nullptr;

    void Awake() { Instance = this; }
    void OnDestroy() {
        if (Instance == this) Instance = nullptr;
    }

    // True when a rewarded advertisement is ready to be shown.
    bool IsAdReady() const { return m_AdReady; }

    bool m_AdReady = false;
};
