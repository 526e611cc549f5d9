/*
 * Answers hits as not counted and spins the handle. A spin may be asked for while another runs, so
 * AddAction kills the old tween and zeroes the angles first.
 */
#include "pieces/CreatorPanel.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

void CreatorPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}

void CreatorPanel::AddAction() {
    engine::SpriteRenderer* handle = sr_handle.get();
    if (handle == nullptr) return;
    engine::Transform* t = handle->transform();
    engine::Tween::Kill(*t);
    t->localEulerAngles = engine::Vector3::zero();
    const engine::Ref<engine::SpriteRenderer> spun(handle);
    // FastBeyond360 keeps the full turn: by the shortest way, -360 equals 0 and nothing would
    // move.
    engine::Tween::DOLocalRotate(*t, {0.0f, 0.0f, -360.0f}, SpinTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([spun] {
            if (spun) spun->transform()->localEulerAngles = engine::Vector3::zero();
        });
}
