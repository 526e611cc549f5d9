/*
 * Shows jam on a cell, either at once as full jam or by playing it in, and credits the goal only
 * in the second case.
 */
#include "pieces/JamPanel.h"

#include "effects/EffectManager.h"
#include "pieces/panels/PanelKit.h"

void JamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // A running Co_Appear would otherwise overwrite the full frame at its next step.
    StopAllCoroutines();
    SetSprite(FullFrame);
}

void JamPanel::Create() {
    StopAllCoroutines();
    StartCoroutine(Co_Appear());
    if (EffectManager* fx = PanelKit::Effects()) fx->JamEffect(PanelKit::CellPosition(*this));
    PanelKit::Sound("jam");
    MissionApply();
}

engine::Co JamPanel::Co_Appear() {
    const int frames = static_cast<int>(List_Sprite.size());
    for (int frame = 1; frame <= frames; ++frame) {
        SetSprite(frame);
        // No wait follows the last frame: eight sprites take seven waits, 0.35 s.
        if (frame < frames) co_await engine::WaitForSeconds(FrameTime);
    }
}

void JamPanel::MissionApply() { PanelKit::Report(*this, MissionType::Jam, MissionKind::Jam, 1); }
