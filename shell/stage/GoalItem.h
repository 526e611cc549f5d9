// One slot of the HUD's goal bar: the goal's picture, the count still to collect and a
// check mark once the goal is met. The HUD keeps four of them (UI_ThreeMatch::m_ListGoalItem)
// and shows one per goal of the stage; the goal popup reads the pictures' names too.
//
//   slot->SetInfo(info, 0);      // picture, count, check hidden, back at its place
//   slot->SetLabel(0, false);    // count hidden, check shown, picture greyed
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"
#include "storage/Stage.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class GoalItem : public engine::Component {
public:
    // The slot's place on the bar as laid out in the scene.
    engine::Vector3 m_LocalPos;
    engine::Ref<engine::UISprite> m_Sprite;
    engine::Ref<engine::UILabel> m_Label;
    engine::Ref<engine::GameObject> m_Check;
    MissionInfo m_Info;

    void SetInfo(const MissionInfo& info, int index);
    // The goal's picture, untinted (no picture when the atlases have none of that name).
    void SetSprite(MissionKind kind);
    // The count; at 0 or below (and not a percentage) the check mark instead, picture grey.
    void SetLabel(int num, bool per);
    // The picture of a goal kind ("item_01" for Red ...); "" for None and Score.
    static std::string GetMissionSpriteName(MissionKind kind);
};
