// Shared set-up of the player-save tests: an empty preference store, a save and a world record
// with a chosen number of stages plugged in as the run's own (CurrentSave, as the game root
// does at start-up), and a world map at a chosen current stage.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "storage/CurrentSave.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/WorldData.h"

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecurityPlayerPrefs::DeleteAll();
        CurrentSave::InstallSave([this] { return &m_Save; }, [this] { return &m_World; });
        CurrentSave::InstallMapStage([this] { return m_MapStage; });
    }
    void TearDown() override {
        CurrentSave::InstallSave({}, {});
        CurrentSave::InstallMapStage({});
        SecurityPlayerPrefs::DeleteAll();
    }

    void SetStageCount(int stages) {
        m_World.m_DicMissionType.clear();
        for (int stage = 1; stage <= stages; ++stage) m_World.m_DicMissionType[std::to_string(stage)] = {};
    }
    void SetMapStage(int currentStage) { m_MapStage = currentStage; }

    GameData& Save() { return m_Save; }

    GameData m_Save;
    WorldData m_World;
    std::int32_t m_MapStage = 0;
};
