/*
 * Sorts panel kinds into editor layers: kinds named singly are settled first, then three inclusive
 * ranges of enum values, and what remains has no layer.
 */
#include "editor/EditorTypes.h"

std::optional<PanelSort> EditorLayers::Of(PanelType kind) {
    const int v = static_cast<int>(kind);
    switch (kind) {
        case PanelType::Default_Full:
        case PanelType::Default_Empty:
        case PanelType::Creator_Empty: return PanelSort::Default;
        case PanelType::Stele: return PanelSort::Bottom;
        case PanelType::Jam:
        case PanelType::Wafer_floor:
        case PanelType::Stele_Hide: return PanelSort::Floor;
        default: break;
    }
    // The ranges rest on the numeric order of PanelType: a kind inserted between two ends joins
    // that layer without a change here.
    if (v >= static_cast<int>(PanelType::Fixed_Block) && v <= static_cast<int>(PanelType::GlimmetTree_D)) {
        return PanelSort::Under;
    }
    if (v >= static_cast<int>(PanelType::Creator_Key_TimeBomb) && v <= static_cast<int>(PanelType::Lolly_Cage)) {
        return PanelSort::Upper;
    }
    if (v >= static_cast<int>(PanelType::JellyBearStart) && v <= static_cast<int>(PanelType::Warp_In)) {
        return PanelSort::Top;
    }
    return std::nullopt;
}
