/*
 * SetSteleBoards records the cells under the shape, and Brust later walks that list, first to look
 * for covers and then to remove the stele from each cell. Init empties the list, so SetSteleBoards
 * has to run after Init and once m_Board is set. Defence carries the shape into the frame, the
 * picture offset and the goal credit.
 */
#include "pieces/StelePanel.h"

#include <utility>
#include <vector>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kHalf = 0.36f;
}  // namespace

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_ListSteleBoard.clear();
    SetSprite(Defence);
    // Only a picture on another object is shifted; if the renderer sits on the panel's own object,
    // shifting it would move the panel.
    if (engine::SpriteRenderer* sprite = m_SpriteRender.get(); sprite != nullptr && sprite->gameObject() != gameObject()) {
        sprite->transform()->localPosition = GetCorrectPos(Defence);
    }
}

// kHalf is half a cell step, and y falls going down. For 3X2 the centre is 2 * 0.36 = 0.72 to the
// right, the middle column, and 0.36 down, between the two rows.
engine::Vector3 StelePanel::GetCorrectPos(int steletype) {
    switch (static_cast<SteleType>(steletype)) {
        case SteleType::Stele_2X1: return {kHalf, 0.0f, 0.0f};
        case SteleType::Stele_1X2: return {0.0f, -kHalf, 0.0f};
        case SteleType::Stele_2X2: return {kHalf, -kHalf, 0.0f};
        case SteleType::Stele_3X2: return {2.0f * kHalf, -kHalf, 0.0f};
        case SteleType::Stele_2X3: return {kHalf, -2.0f * kHalf, 0.0f};
        default: return engine::Vector3::zero();
    }
}

void StelePanel::Brust(Board* arroundRoot, Complete complete) {
    for (const Board* cell : m_ListSteleBoard) {
        const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
        // One cover with layers left ends the attempt before anything has changed, so it can be
        // repeated when the next cover breaks. A cover at 0 no longer counts, even if it is still
        // on its cell.
        if (cover != nullptr && cover->Defence > 0) return;
    }
    PanelKit::Sound("slate_find");
    // The list and the anchor outlive the removals (the object goes back to the pool at
    // the first one).
    const std::vector<Board*> cells = m_ListSteleBoard;
    Board* anchor = m_Board.get();
    for (Board* cell : cells) cell->PanelDestroy(PanelType::Stele);
    MissionApply();
    if (MatchManager* match = MatchManager::Instance; match != nullptr && anchor != nullptr) {
        match->ScoreTextShow(DestoryScore, anchor, ColorType::None);
    }
}

void StelePanel::MissionApply() {
    MissionManager* mission = MissionManager::Instance;
    if (mission == nullptr) return;
    engine::SpriteRenderer* sprite = m_SpriteRender.get();
    mission->MissionApply_Stele(sprite != nullptr ? sprite->gameObject() : gameObject(), MissionType::Stele,
                                MissionKind::Stele, Defence);
}

void StelePanel::SetSteleBoards(SteleType type) {
    m_ListSteleBoard.clear();
    Board* anchor = m_Board.get();
    if (anchor == nullptr) return;
    // Offsets (columns right, rows down) from the anchor, in the order the cells are listed.
    std::vector<std::pair<int, int>> cells;
    switch (type) {
        case SteleType::Stele_2X1: cells = {{0, 0}, {1, 0}}; break;
        case SteleType::Stele_1X2: cells = {{0, 0}, {0, 1}}; break;
        case SteleType::Stele_2X2: cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; break;
        case SteleType::Stele_3X2: cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}; break;
        case SteleType::Stele_2X3: cells = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}; break;
        default: return;
    }
    for (const auto& [dx, dy] : cells) {
        // Walks right first, then down: {2, 1} is two steps right and one down. A null neighbour
        // ends the walk and the cell is left out, so the list can be shorter than the shape.
        Board* cell = anchor;
        for (int i = 0; i < dx && cell != nullptr; ++i) cell = cell->Right();
        for (int i = 0; i < dy && cell != nullptr; ++i) cell = cell->Bottom();
        if (cell != nullptr) m_ListSteleBoard.push_back(cell);
    }
}
