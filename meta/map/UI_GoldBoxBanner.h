// The gold-box reward banner: when the newest playable stage has a gold box, it shows the
// closed box and, on a clear, pays it (gold, or a character for a negative amount) once per
// run, plays the gold or character animation and shows the box open. A skip ends the
// animation.
#pragma once
#include <functional>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SimpleAnimationSequence;

class UI_GoldBoxBanner : public engine::Component {
public:
    engine::Ref<engine::GameObject> ClosedGoldBox;
    engine::Ref<engine::GameObject> OpendGoldBox;
    engine::Ref<SimpleAnimationSequence> GoldBox;
    engine::Ref<SimpleAnimationSequence> CharacterSequence;
    bool isContinue = false;

    // OnChecked(isGold, value) when the banner applies; OnAnimationEnded(value) at the end of
    // the animation. Neither is called when no gold box waits at the newest stage.
    void CheckGoldBoxReward(bool isClear, std::function<void(bool, int)> OnChecked,
                            std::function<void(int)> OnAnimationEnded);
    void OnClickSkip();

private:
    engine::Co Co_Gold(int value, std::function<void(int)> ended);
    engine::Co Co_Character(int value, std::function<void(int)> ended);
    void ShowOpen();
};
