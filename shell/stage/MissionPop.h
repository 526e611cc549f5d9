// The goal popup (popup index 6): opens at every stage start with the stage's goals and the
// helper character, offers extra moves for watching a video, and its close starts the
// stage's tutorial and the play (MatchManager::TutorialCheck).
//
// It is the layout data/UI/MissionPop.json, whose root carries this component and its close
// animation (Banner_Pop, "TO_BOTTOM"; the clip's end event calls Mission_Pop). Its parts are
// found by path when the popup is first filled: Frame/Title, Frame/MissionText, Frame/Score,
// Frame/Rows/Row0..Row3 with their icons Icon0.. (a sprite with a label "Count"), Frame/Ad
// with its button, Frame/Play; every part may be missing. The video is shown through
// ShowRewardedVideo, which the game layer installs; without it the offer stays hidden.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Recorder.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"
#include "storage/Stage.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

// One goal row of the popup: row k shows k + 1 goals.
class MissionMenu : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> miconlist;
    void MissionListSetting(const std::vector<MissionInfo>& list_info);
};

class MissionPop : public BackClickPop {
public:
    static constexpr int Index = 6;
    static constexpr int TitleText = 42;
    static constexpr int MissionText = 43;

    // Shows a rewarded video and reports whether it was watched to the end (installed by
    // the game layer; none: no offer).
    static inline std::function<void(std::function<void(bool)>)> ShowRewardedVideo;

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> missiontxt;
    engine::Ref<engine::UILabel> missionscore;
    std::vector<engine::Ref<MissionMenu>> missionmenu;
    engine::Ref<engine::GameObject> _AdObj;
    engine::Ref<engine::UIButton> preparAdButton;
    engine::Ref<engine::GameObject> m_Frame;
    int _ADMoveCount = 3;

    // The goals shown (the stage's, as given).
    std::vector<MissionInfo> m_Goals;

    // The popup's root is shown (opened and not yet closed).
    bool shown() const;

    void MissioninfoSetting(const Stage& stage);
    void Init() override;
    void BackButtonClick() override;
    void Click_MissionPop();
    void Click_MoveAdd_AD();
    void EndAdCallback(bool isSuccess);
    // The end of the close animation: the stack pops, the tutorial and the play start.
    void Mission_Pop();

    static void Register();

private:
    // Finds the parts by path (once).
    void Bind();
    // The tutorial and the play start (the popup has gone).
    void StartPlay();

    bool m_Bound = false;
    bool m_Closing = false;
};
