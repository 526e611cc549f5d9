/*
 * Drives a panel with a turning pointer and a frame animation for its creation. Update turns the
 * pointer only while m_IsRotate is set, and a burst is answered with false, leaving the panel
 * unchanged.
 */
#include "pieces/MagicColorPanel.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

void MagicColorPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    StopAllCoroutines();
    SetIsRotate(false);
}

void MagicColorPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}

void MagicColorPanel::SetIsRotate(bool rotate) {
    if (!rotate) {
        // Stopping also returns the pointer to upright, so the next turn starts from angle zero.
        if (engine::SpriteRenderer* pointer = pointSprite.get()) pointer->transform()->localEulerAngles = engine::Vector3::zero();
    }
    m_IsRotate = rotate;
}

void MagicColorPanel::Update() {
    if (!m_IsRotate) return;
    if (engine::SpriteRenderer* pointer = pointSprite.get()) {
        // Scaled by frame time to be independent of frame rate: a speed of 90 over 0.02 s turns it
        // by 1.8 degrees.
        pointer->transform()->localEulerAngles.z -= rotate_speed * engine::Time::deltaTime();
    }
}

void MagicColorPanel::CreateAnimation() {
    StopAllCoroutines();
    StartCoroutine(Co_CreateAnimation());
}

engine::Co MagicColorPanel::Co_CreateAnimation() {
    const int frames = static_cast<int>(List_Sprite.size());
    for (int round = 0; round < 2; ++round) {
        // Frames count from 1, so five sprites give ten timed steps over two rounds before resting
        // on frame 1.
        for (int frame = 1; frame <= frames; ++frame) {
            SetSprite(frame);
            co_await engine::WaitForSeconds(AnimationFrameTime);
        }
    }
    SetSprite(1);
}
