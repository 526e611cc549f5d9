/*
 * Holds the three plugged-in look-ups in one shared record and calls them afresh on every read, so
 * no result is cached here.
 */
#include "storage/CurrentSave.h"

#include <utility>

namespace {
struct Lookups {
    CurrentSave::SaveLookup save;
    CurrentSave::WorldLookup world;
    CurrentSave::StageLookup stage;
};
// Built on first use, so an install that runs during static initialisation finds it ready.
Lookups& L() {
    static Lookups lookups;
    return lookups;
}
}  // namespace

GameData* CurrentSave::Save() { return L().save ? L().save() : nullptr; }
const WorldData* CurrentSave::World() { return L().world ? L().world() : nullptr; }
std::int32_t CurrentSave::MapCurrentStage() { return L().stage ? L().stage() : 0; }

void CurrentSave::InstallSave(SaveLookup save, WorldLookup world) {
    L().save = std::move(save);
    L().world = std::move(world);
}

void CurrentSave::InstallMapStage(StageLookup stage) { L().stage = std::move(stage); }
