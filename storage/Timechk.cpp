#include "storage/Timechk.h"

#include "platform/core/Log.h"

Timechk* Timechk::Create() {
    s_Kept = std::make_unique<Timechk>();
    return s_Kept.get();
}

Timechk::~Timechk() {
    if (instance == this) instance = nullptr;
}

void Timechk::OnApplicationPause(bool paused) {
    if (!paused) return;
    isLoadingChek = false;
    engine::Log::Info("TimeChk_Pause");
}

void Timechk::Destroy() {
    if (instance == this) instance = nullptr;
    if (s_Kept.get() == this) s_Kept.reset();  // deletes this object
}
