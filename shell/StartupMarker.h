// The start-up road's marker: made by the opening scene on an object kept across scene
// loads, it tells the game scene that it was reached through the movie and the logos, so
// its game manager shows the title and runs the loading sequence (a scene loaded directly,
// as the tests and the headless player do, goes straight to the stage's screen). It carries
// what the program asked for (a stage to land in instead of the world map) and when the
// logos began (the loading time of the debug overlay). The end of loading destroys it.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class StartupMarker : public engine::Component {
public:
    static constexpr engine::InstanceRef<StartupMarker> instance{};
    static constexpr const char* ObjectName = "Timechk";

    // The stage the landing starts (0: the normal landing, the world map or the first stage).
    int startStage = 0;

    // Makes the marker on a new kept object (replacing an earlier one).
    static StartupMarker* Create(int startStage);
    // Destroys the marker's object.
    static void Destroy();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
