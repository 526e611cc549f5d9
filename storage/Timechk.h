// The start-up marker: lives from the opening scene until the title screen has finished
// loading, which destroys it. It notes when the logo scene started and whether the
// application was paused while loading (nothing reads either yet).
//
// A plain object until the start-up scenes exist: Create() makes the one marker, owned by its
// slot (platform/core/Singleton.h).
#pragma once
#include <memory>

#include "platform/core/Singleton.h"

class Timechk {
public:
    static constexpr engine::InstanceRef<Timechk> instance{};

    // Makes the marker (replacing an earlier one); it becomes `instance`.
    static Timechk* Create();

    Timechk() { instance = this; }
    ~Timechk();
    Timechk(const Timechk&) = delete;
    Timechk& operator=(const Timechk&) = delete;

    // When it starts: the real time since start-up.
    void Start(double realtimeSinceStartup) { LogoTime = realtimeSinceStartup; }
    // A pause while loading clears isLoadingChek and logs "TimeChk_Pause".
    void OnApplicationPause(bool paused);
    // Removes the marker; `instance` is then none. Nothing of this object may be used after.
    void Destroy();

    double LogoTime = 0.0;
    bool isLoadingChek = true;
};
