/*
 * Keeps at most one marker, held by the singleton slot: Create empties the slot before asking it
 * for a marker, and Destroy clears the slot.
 */
#include "storage/Timechk.h"

#include "platform/core/Log.h"

Timechk* Timechk::Create() {
    engine::SingletonSlot<Timechk>::Set(nullptr);
    return engine::SingletonSlot<Timechk>::FindOrCreate();
}

Timechk::~Timechk() {
    if (instance == this) instance = nullptr;
}

void Timechk::OnApplicationPause(bool paused) {
    if (!paused) return;
    isLoadingChek = false;
    engine::Log::Info("TimeChk_Pause");
}

void Timechk::Destroy() { engine::SingletonSlot<Timechk>::Clear(this); }  // deletes this object
