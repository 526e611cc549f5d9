/*
 * Shows a sprite, plays the clip and schedules Restore, which returns the object to the pool.
 * SetSprite and Restore are registered by name so that they can be called by string.
 */
#include "effects/Anim_Text.h"

#include "effects/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"

namespace {
const bool kAnimTextMethods = engine::Methods::Register("SetSprite", &Anim_Text::SetSprite) &&
                              engine::Methods::Register("Restore", &Anim_Text::Restore);
}  // namespace

void Anim_Text::Awake() {
    if (!m_UISpr) m_UISpr = GetComponent<engine::UISprite>();
    if (!m_Anim) m_Anim = GetComponent<engine::Animation>();
}

void Anim_Text::SetSprite(const std::string& spritename) {
    if (m_UISpr) {
        m_UISpr->SetSpriteName(spritename);
        m_UISpr->MakePixelPerfect();
    }
    float length = 0.0f;
    if (m_Anim) {
        m_Anim->Play();
        length = m_Anim->GetClipLength();
    }
    // Drops the return left from an earlier call, which would cut this showing short.
    CancelInvoke("Restore");
    // Without an animation the length stays 0, so the return is due without a wait.
    Invoke("Restore", length);
}

void Anim_Text::Restore() { ReturnPooledEffect(gameObject()); }

void Anim_Text::OnDisable() {
    if (!gameObject()->activeSelf()) CancelInvoke();
}
