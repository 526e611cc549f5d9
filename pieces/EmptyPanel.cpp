/*
 * Hides the panel's own picture, puts its depth mask over the cell and answers hits as not
 * counted.
 */
#include "pieces/EmptyPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/DepthMask.h"

namespace {
// From the cell's centre to its bottom-left corner.
constexpr float kHalf = 0.36f;
}  // namespace

void EmptyPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetVisible(false);
    if (engine::DepthMask* mask = m_Mask.get()) {
        const float z = transform()->localPosition.z;
        // The mask is a child, so the panel's z is taken off: depth 4 and panel z 0.5 give a local
        // z of 1.5.
        mask->transform()->localPosition = {-kHalf, -kHalf, mask->depth * 0.5f - z};
    }
}

void EmptyPanel::Brust(Board* arroundRoot, Complete complete) {
    if (complete) complete(false, this);
}
