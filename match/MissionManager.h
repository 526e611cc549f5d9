// The goal keeper of a stage: the goals and their counts, the move counter and why a stage
// failed.
//
// Only the part the board and the controller reach today: the failure reason and the goal
// report. Until the goal counting is built, MissionApply keeps each report in
// `List_Report` (reporting object, goal family, goal kind, amount) and counts nothing down.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

class MissionManager : public engine::Component {
public:
    // Set when the object is created, cleared when it goes.
    static inline MissionManager* Instance = nullptr;

    struct Report {
        engine::Ref<engine::GameObject> target;
        MissionType type;
        MissionKind kind;
        int amount;
    };

    // Why the stage failed; chooses the failure popup.
    FailType m_FailType = FailType::None;

    // A goal report: target is the reporting piece's or panel's object (null for score).
    void MissionApply(engine::GameObject* target, MissionType type, MissionKind kind, int amount);

    std::vector<Report> List_Report;

protected:
    void Awake() override;
    void OnDestroy() override;
};
