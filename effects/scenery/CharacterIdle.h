// The idle fidgets of the player's equipped character: every 3 to 10 s (in quarter seconds)
// its animator plays one of two idle states of that character.
#pragma once
#include <string>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}

class CharacterIdle : public engine::Component {
public:
    engine::Ref<engine::Animator> CharacterAnimator;
    int CharacterIndex = 0;

    void Init();
    std::string GetRandomStateName() const;

protected:
    void OnEnable() override { Init(); }
    void OnDisable() override { CharacterAnimator = nullptr; }

private:
    engine::Co Co_Idle();
    engine::CoHandle m_Idle;
};
