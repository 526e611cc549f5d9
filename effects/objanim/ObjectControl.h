// Reveals its objects one after another, 0.1 s apart, each time it is shown, and hides them
// all at once when it is hidden.
#pragma once
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ObjectControl : public engine::Component {
public:
    static constexpr float m_DelayTime = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> m_ListObj;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Co Co_Reveal();
    engine::CoHandle m_Run;
};
