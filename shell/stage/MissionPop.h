// The goal popup (popup index 6): shows the stage's goals before play starts; closing it
// starts the stage's tutorial and the play.
//
// Stand-in until the popup is built: it keeps the goals it was given (its calls are recorded,
// engine::RecordCall, receiver "MissionPop").
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Recorder.h"
#include "storage/Stage.h"

class MissionPop : public engine::Component {
public:
    // Fills the popup with the stage's goals.
    void MissioninfoSetting(const Stage& stage) {
        engine::RecordCall("MissionPop", "MissioninfoSetting");
        m_Goals = stage.missionInfo;
    }

    std::vector<MissionInfo> m_Goals;
};
