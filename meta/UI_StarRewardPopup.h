// The star chest's popup (the first child of popup 44, shown and hidden directly, never
// pushed): the closed and the opened chest, the two prizes with their "+N" counts and three
// buttons (open, collect, double by video), bound to whichever chest controller used it last.
// The chest opens in two timed steps (the reveal, then the buttons), OpenBoxMiddleCallback
// and OpenBoxEndCallback. Layout: data/UI/UI_StarRewardPopup.json.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class UILabel;
class UISprite;
}  // namespace engine

class UI_StarRewardPopup : public engine::Component {
public:
    static constexpr float RevealSeconds = 0.4f;
    static constexpr float ButtonsSeconds = 0.4f;

    engine::Ref<engine::UISprite> _ItemSprite;
    engine::Ref<engine::UISprite> _ItemSprite_2;
    engine::Ref<engine::GameObject> _RewardBox;
    engine::Ref<engine::GameObject> _RewardBox_Opend;
    engine::Ref<engine::UILabel> _ItemCount;
    engine::Ref<engine::UILabel> _ItemCount_2;
    engine::Ref<engine::GameObject> _Buttons;
    engine::Ref<engine::GameObject> _Effect;
    engine::Vector3 _rightPos = engine::Vector3(130.0f, 0.0f, 0.0f);
    engine::Vector3 _leftPos = engine::Vector3(-130.0f, 0.0f, 0.0f);
    std::string _ItemSpriteName;
    int _ItemCnt = 1;
    std::string _ItemSpriteName_2;
    int _ItemCnt_2 = 1;

    void Bind();
    void SetCallback(std::function<void()> _OpenCallback, std::function<void()> _GetCallback,
                     std::function<void()> _ShowADCallback);
    void Init();
    void RePosition();
    void OpenBox(const std::string& _itemStpriteName, const std::string& _itemStpriteName_2, int _cnt, int _cnt_2);
    void OpenBoxMiddleCallback();
    void OpenBoxEndCallback();
    void SetAdResult(int _cnt, int _cnt_2);
    bool Opening() const { return m_Opening; }

    engine::GameObject* Button(int i) const;

private:
    engine::Co Co_Open();
    void SetPrize(engine::UISprite* sprite, const std::string& name);

    bool m_Bound = false;
    bool m_Opening = false;
};
