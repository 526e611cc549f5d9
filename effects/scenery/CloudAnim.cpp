/*
 * Drifts a cloud to the right until it passes the end anchor, then puts it back at the start with
 * a new random speed. Update does nothing until SetValue has read the anchors, 0.1 s after Start.
 */
#include "effects/scenery/CloudAnim.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/UISprite.h"

void CloudAnim::Start() {
    if (SpriteImage) CurrentColor = SpriteImage->alpha();
    Speed = engine::Random::Range(3.0f, 5.0f);
    Invoke("SetValue", 0.1f);
}

void CloudAnim::SetValue() {
    if (StartAncher) StartVecX = StartAncher->transform()->localPosition.x;
    if (EndAncher) EndVecX = EndAncher->transform()->localPosition.x;
    StartVecY = transform()->localPosition.y;
    StartAnim = true;
}

void CloudAnim::Update() {
    if (!StartAnim) return;
    const float dt = engine::Time::deltaTime();
    transform()->localPosition.x += Speed * dt;
    if (transform()->localPosition.x > 0.0f && CurrentColor < 1.0f && type == CloudType::Stage) {
        // A gain of 0.2 per second: from the 0.6 set by Reset, full alpha takes 2 s.
        CurrentColor += dt / 5.0f;
        if (SpriteImage) SpriteImage->SetColor(engine::Color(colorA.r, colorA.g, colorA.b, CurrentColor));
    }
    if (transform()->localPosition.x > EndVecX) Reset();
}

void CloudAnim::Reset() {
    CurrentColor = 0.6f;
    if (type == CloudType::Stage && SpriteImage) SpriteImage->SetColor(engine::Color(colorA.r, colorA.g, colorA.b, CurrentColor));
    Speed = engine::Random::Range(3.0f, 5.0f);
    // The cloud returns to the height it had when SetValue ran.
    transform()->localPosition = engine::Vector3(StartVecX, StartVecY, 1.0f);
}
