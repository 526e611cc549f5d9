// Swaying leaves over the match background (LeafAnim, each with its rotation tween) and their
// manager: every 7 to 12 s, one time in two, a gust runs along the row of leaves (each sways
// fast for 0.75 s, 0.05 s after its neighbour) and falling leaves are let go for 5 s. While
// the background or the tutorial's board is up the falling leaves are hidden.
//
// The falling leaves are the object LeafP with its emission rate (leaves a second).
#pragma once
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class TweenRotation;
}

class LeafAnim : public engine::Component {
public:
    static constexpr float CalmDuration = 2.5f;

    engine::Ref<engine::TweenRotation> Rot;
    float Speed = 0.3f;
    float Wait = 0.75f;

    // After delay seconds the sway takes `value` seconds a swing for `val` seconds.
    void RotSpeed(float delay, float value, float val);
    void RotVlaue();

protected:
    void Awake() override;

private:
    engine::Co Co_Gust();
};

class LeafAnimManager : public engine::Component {
public:
    static constexpr int HiddenLayer = 4;
    static constexpr int UILayer = 5;

    std::vector<engine::Ref<LeafAnim>> Leafs;
    engine::Ref<engine::GameObject> LeafP;
    float LeafEmissionRate = 0.0f;
    float EventTime = 60.0f;
    engine::Ref<engine::GameObject> BGObj;
    engine::Ref<engine::GameObject> TutoBGObj;
    bool ChangeLayer = false;
    engine::Ref<engine::GameObject> Stage;

    void StageOnOff();
    void HideRainOnOff(bool hidden);

protected:
    void Start() override;
    void Update() override;

private:
    void Gust();
    engine::Co Co_Fall();
};
