/*
 * Plays one particle system per request and then gives the whole object back to the pool. Each
 * request goes through Reset, which moves the object and stops all six systems, so nothing from an
 * earlier use keeps emitting. It then starts its one system and schedules Restore by name.
 */
#include "effects/ItemEffect.h"

#include "effects/PooledEffect.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/fx/EffectRandom.h"
#include "platform/fx/ParticleSystem.h"

namespace {
// The name here must match the string given to Invoke.
const bool kItemEffectMethods = engine::Methods::Register("Restore", &ItemEffect::Restore);

void PlayOne(engine::ParticleSystem* ps) {
    if (ps != nullptr) ps->Play();
}
}  // namespace

void ItemEffect::Reset(engine::Vector3 pos) {
    transform()->SetPosition(pos);
    for (engine::ParticleSystem* ps :
         {touch.get(), Switching_Circle.get(), Switching_Shine.get(), brustRing.get(), Powder.get(), Flash.get()}) {
        if (ps != nullptr) ps->Stop();
    }
}

void ItemEffect::TouchEffect(engine::GameObject* target) {
    if (target == nullptr) return;
    Reset(target->transform()->position() + engine::Vector3(0.0f, 0.0f, -1.0f));
    PlayOne(touch.get());
    Invoke("Restore", 1.0f);
}

void ItemEffect::SwitchEffect(engine::Vector3 pos) {
    Reset(pos + engine::Vector3(0.0f, 0.0f, -1.0f));
    PlayOne(Switching_Shine.get());
    Invoke("Restore", 1.0f);
}

void ItemEffect::Burst(engine::Vector3 pos, ColorType color, bool anyColour) {
    // Depth is fixed at -1 here, whatever pos.z holds; the touch and swap effects subtract 1 from
    // the depth they are given.
    Reset({pos.x, pos.y, -1.0f});
    int index = -1;
    switch (color) {
        case ColorType::RED: index = 1; break;
        case ColorType::YELLOW: index = 2; break;
        case ColorType::GREEN: index = 5; break;
        case ColorType::BLUE: index = 4; break;
        case ColorType::PURPLE: index = 3; break;
        case ColorType::ORANGE: index = 0; break;
        default:
            // Without anyColour the index stays -1, so the powder keeps the tint it already has.
            if (anyColour && !m_ListColor.empty()) index = engine::EffectRandom::Range(0, static_cast<int>(m_ListColor.size()));
            break;
    }
    // The list may be shorter than the palette: RED gives index 1, so with a single entry the tint
    // is left unchanged and the powder still plays.
    if (Powder && index >= 0 && index < static_cast<int>(m_ListColor.size())) {
        Powder->main.startColor = engine::MinMaxGradient(m_ListColor[static_cast<std::size_t>(index)]);
    }
    PlayOne(Powder.get());
    Invoke("Restore", 1.5f);
}

void ItemEffect::BrustEffect(engine::Vector3 pos, ColorType color) { Burst(pos, color, true); }

void ItemEffect::BrustEffect_NotPiece(engine::Vector3 pos, ColorType color) { Burst(pos, color, false); }

void ItemEffect::Restore() { ReturnPooledEffect(gameObject()); }
