// Shared set-up of the player-save tests: an empty preference store, a game manager whose
// world record has a chosen number of stages, and a world map at a chosen current stage.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "meta/StageItemManager.h"
#include "shell/GameManager.h"
#include "storage/SecurityPlayerPrefs.h"

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecurityPlayerPrefs::DeleteAll();
        StageItemManager::ResetStatics();
        GameManager::Instance = &m_Manager;
    }
    void TearDown() override {
        GameManager::Instance = nullptr;
        StageItemManager::ResetStatics();
        SecurityPlayerPrefs::DeleteAll();
    }

    void SetStageCount(int stages) {
        m_Manager.m_WorldData.m_DicMissionType.clear();
        for (int stage = 1; stage <= stages; ++stage) m_Manager.m_WorldData.m_DicMissionType[std::to_string(stage)] = {};
    }
    static void SetMapStage(int currentStage) { StageItemManager::Instance()->CurrentStage = currentStage; }

    GameData& Save() { return m_Manager.m_GameData; }

    GameManager m_Manager;
};
