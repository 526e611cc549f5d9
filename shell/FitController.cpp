/*
 * Compares the screen's aspect with the listed ratios and tells the UI root whether to fit by
 * height; Awake does so for the current screen size.
 */
#include "shell/FitController.h"

#include <cmath>

#include "platform/core/Backend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"

bool FitController::FitsByHeight(float width, float height, const std::vector<engine::Vector2>& ratios) {
    if (width <= 0.0f || height <= 0.0f) return false;
    const float aspect = width / height;
    for (const engine::Vector2& r : ratios) {
        // A ratio whose y is zero is skipped before the division. 1535 x 2048 gives about 0.7495,
        // which is 0.0005 from 3:4 and so outside the tolerance.
        if (r.y != 0.0f && std::fabs(aspect - r.x / r.y) <= Tolerance) return true;
    }
    return false;
}

void FitController::Apply(float width, float height) {
    if (!uiroot) uiroot = GetComponent<engine::UIRoot>();
    if (!uiroot) return;
    // The root fits the height on the aspects it lists and the width otherwise.
    uiroot->aspectTolerance = Tolerance;
    uiroot->fitHeightAspects.clear();
    // The screen's own aspect goes in, not the listed ratio it matched.
    if (FitsByHeight(width, height, m_ListPPI_Ratio)) uiroot->fitHeightAspects.push_back(width / height);
}

void FitController::Awake() {
    Apply(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}
