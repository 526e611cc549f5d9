// A drifting group of up to three cloud sprites on the world map: on creation it picks a
// look (which sprites show), a side and a height, then drifts sideways 700 units over its
// whole life, 0.2 a frame while shown, and rests there.
#pragma once
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Cloud : public engine::Component {
public:
    static constexpr float DriftDistance = 700.0f;
    static constexpr float Step = 0.2f;

    // The group's sprites; its children when unset.
    std::vector<engine::Ref<engine::GameObject>> cloudlist;
    int dir = 0;
    engine::Vector3 startpos;
    float nowpos = 0.0f;
    float despos = 0.0f;
    float movegab = Step;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Co Co_Drift();
};
