/*
 * Shows the warp entrance, leaves Defence alone on a burst, and holds the squash that WarpOutPanel
 * plays too.
 */
#include "pieces/WarpInPanel.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/SoundManager.h"

void WarpInPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void WarpInPanel::Brust(Board* arroundRoot, Complete complete) {
    // No layer is taken, but the burst is still reported as done, for a caller that waits on
    // complete.
    if (complete) complete(true, this);
}

void WarpInPanel::Shake() {
    SoundManager::Instance()->PlayEffect("Warp", false, 1.0f);
    if (engine::SpriteRenderer* sprite = m_SpriteRender.get()) Squash(*sprite->transform());
}

void WarpInPanel::Squash(engine::Transform& sprite) {
    // Both axes share the start times 0 and 0.05, so the whole squash lasts 0.1 s.
    engine::Sequence::Create()
        .Insert(0.0f, engine::Tween::DOScaleY(sprite, 0.8f, 0.05f))
        .Insert(0.0f, engine::Tween::DOScaleX(sprite, 1.4f, 0.05f))
        .Insert(0.05f, engine::Tween::DOScaleX(sprite, 1.0f, 0.05f))
        .Insert(0.05f, engine::Tween::DOScaleY(sprite, 1.0f, 0.05f));
}
