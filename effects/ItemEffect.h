// An older touch, swap and burst effect player with six fixed particle systems (a touch
// ring, the swap's circle and shine, a burst ring, powder and a flash), tinting the powder
// by piece colour from its colour list (orange, red, yellow, purple, blue, green). Kept for
// scene objects that carry it; the board's effects go through the effect service.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

namespace engine {
class ParticleSystem;
}

class ItemEffect : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> touch, Switching_Circle, Switching_Shine, brustRing, Powder, Flash;
    std::vector<engine::Color> m_ListColor;

    void Reset(engine::Vector3 pos);
    void TouchEffect(engine::GameObject* target);
    void SwitchEffect(engine::Vector3 pos);
    void BrustEffect(engine::Vector3 pos, ColorType color);
    void BrustEffect_NotPiece(engine::Vector3 pos, ColorType color);
    void Restore();

private:
    void Burst(engine::Vector3 pos, ColorType color, bool anyColour);
};
