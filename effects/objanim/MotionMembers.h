// The motions of the object animation family (WorldObjectAnimation): Spring (a squash of the
// local scale's y), Jump (a hop that asks its Spring for the take-off and landing squash),
// Dounce (a dip and rise that plays a burst effect at each rise), Reverse (a flip about y)
// and Rocking (a see-saw about z). Settings are the scene's; the defaults below are the
// usual ones. Disabling a member ends its run and puts back the captured local placement
// (unless it was captured at zero).
#pragma once
#include <string>

#include "effects/objanim/WorldObjectAnimation.h"
#include "platform/core/Co.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class MyTweenerActor;

class Spring : public WorldObjectAnimation {
public:
    engine::Vector3 m_StartScale;
    float MaxScale = 1.0f;
    float MinScale = 0.9f;
    float DelayTime = 0.0f;
    float RepeatTime = 0.2f;

    void Actor() override;

protected:
    void Awake() override { m_StartScale = transform()->localScale; }
    void OnDisable() override;

private:
    engine::Co Co_Run();
};

class Jump : public WorldObjectAnimation {
public:
    engine::Ref<Spring> m_Spring;
    engine::Vector3 m_StartPos;
    int UpMove = 10;
    int DownMove = 10;
    float DelayTime = 0.2f;
    float RepeatTime = 0.6f;
    bool Snapping = false;

    void Actor() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Co Co_Run();
    float SpringTime() const;
};

class Dounce : public WorldObjectAnimation {
public:
    engine::Ref<MyTweenerActor> Effect;
    std::string EffectName;
    float EffectSize = 1.0f;
    engine::Vector3 m_StartPos;
    int UpMove = 5;
    int DownMove = 5;
    float m_DelayTime = 0.1f;
    float RepeatTime = 1.0f;
    bool RandomStartDelay = false;
    bool Snapping = false;

    // A random value in [0, m_DelayTime] with RandomStartDelay, else m_DelayTime.
    float DelayTime() const;
    void Actor() override;

protected:
    void Awake() override { m_StartPos = transform()->localPosition; }
    void SetUp() override;
    void OnDisable() override;

private:
    engine::Co Co_Run();
    void PlayEffect();
};

class Reverse : public WorldObjectAnimation {
public:
    float DelayTime = 1.0f;
    float RepeatTime = 0.1f;

    void Actor() override;

private:
    engine::Co Co_Run();
};

class Rocking : public WorldObjectAnimation {
public:
    // The object rocked; this object when unset.
    engine::Ref<engine::GameObject> Terget;
    engine::Vector3 m_StartPos;
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1.0f;

    void Actor() override;

protected:
    void Awake() override { m_StartPos = transform()->localPosition; }
    void SetUp() override;
    void OnDisable() override;

private:
    engine::Co Co_Run();
};
