// One stage mark on the gold-box banner's progress line: the stage number, a marker (always
// on the last mark, and on cleared ones) and a check mark that pops in on a new clear.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

class UI_GoldBoxItem : public engine::Component {
public:
    float ToggleDelay = 0.5f;
    bool isLastMarker = false;
    engine::Ref<engine::UISprite> Marker;
    engine::Ref<engine::UILabel> StageLabel;
    engine::Ref<engine::GameObject> CheckMark;
    engine::Ref<engine::UITweener> CheckMarkTweenScale;
    engine::Ref<engine::UITweener> CheckMarkTweenPosition;

    engine::GameObject* Root() const { return m_Root.get(); }
    void Init();
    void Setup(int stageIndex, bool isCleared);
    void MarkerAnimationSetting(bool isMarkerAnimation);
    void NewStageClearEffectSetting();

private:
    engine::Co Co_Toggle();
    engine::Ref<engine::GameObject> m_Root;
};
