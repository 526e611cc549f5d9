// The run's player save and world record as the storage layer reaches them. The game root
// (GameManager, two layers up) owns both; the stage layer plugs the look-ups in at start-up
// (StageLibrary), and the world map plugs in its current stage, so nothing here includes
// the layers above. Until they are plugged in, or while no game root exists, the save and
// the world read as none and the map's current stage as 0 (a fresh map).
#pragma once
#include <cstdint>
#include <functional>

class GameData;
struct WorldData;

class CurrentSave {
public:
    using SaveLookup = std::function<GameData*()>;
    using WorldLookup = std::function<const WorldData*()>;
    using StageLookup = std::function<std::int32_t()>;

    // GameManager.m_GameData and GameManager.m_WorldData (null without a game root).
    static GameData* Save();
    static const WorldData* World();
    // StageItemManager.CurrentStage: the 0-based index of the newest playable stage.
    static std::int32_t MapCurrentStage();

    static void InstallSave(SaveLookup save, WorldLookup world);
    static void InstallMapStage(StageLookup stage);
};
