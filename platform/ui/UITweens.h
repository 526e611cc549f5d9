// The widget tweens (UITweener.h for how they play): TweenPosition moves the object
// (local position, or world position with worldSpace), TweenScale scales it, TweenRotation
// turns it (Euler angles, each axis straight from `from` to `to`), TweenAlpha fades the
// widget (or else the panel) on the object.
#pragma once
#include "platform/core/Math.h"
#include "platform/ui/UITweener.h"

namespace engine {

class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

protected:
    void OnUpdate(float value, bool isFinished) override;
};

class TweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

protected:
    void OnUpdate(float value, bool isFinished) override;
};

class TweenRotation : public UITweener {
public:
    Vector3 from;
    Vector3 to;

protected:
    void OnUpdate(float value, bool isFinished) override;
};

class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace engine
