// The goal popup (popup index 6): shows the stage's goals before play starts; closing it
// starts the stage's tutorial and the play.
//
// Stand-in until the popup is built: it keeps the goals it was given and counts the calls.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "storage/Stage.h"

class MissionPop : public engine::Component {
public:
    // Fills the popup with the stage's goals.
    void MissioninfoSetting(const Stage& stage) {
        m_Goals = stage.missionInfo;
        ++m_SettingCount;
    }

    std::vector<MissionInfo> m_Goals;
    int m_SettingCount = 0;
};
