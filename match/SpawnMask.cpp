/*
 * Places one depth mask per cell fed from off the grid and keeps the masks in a pool that later
 * calls reuse. SetSpawnMasks fills the pool from the front, so the cells' order decides which mask
 * each one gets.
 */
#include "match/SpawnMask.h"

#include <string>

#include "match/Board.h"
#include "match/MatchDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/DepthMask.h"

namespace {
constexpr float kPitch = MatchDefine::BoardWidth;
}  // namespace

bool SpawnMask::TakesFromOffTheGrid(const Board* cell) {
    return cell != nullptr && !cell->IsHole() && !cell->IsPanelFixed() && cell->Drop_Dir() != DROP_DIR::List &&
           cell->Drop() == nullptr;
}

void SpawnMask::SetSpawnMasks(const std::vector<Board*>& cells) {
    std::size_t used = 0;
    for (const Board* cell : cells) {
        if (!TakesFromOffTheGrid(cell)) continue;
        // An emptied reference in the pool gets a new mask in the same slot, so the slots before
        // and after it keep theirs.
        if (used == m_Masks.size() || !m_Masks[used]) {
            engine::GameObject* go = engine::GameObject::Create("SpawnMask" + std::to_string(used), gameObject());
            auto* mask = go->AddComponent<engine::DepthMask>();
            if (used == m_Masks.size()) m_Masks.emplace_back(mask);
            else m_Masks[used] = mask;
        }
        engine::DepthMask* mask = m_Masks[used].get();
        mask->size = {kPitch, kPitch};
        mask->reach = reach;
        // A reused mask may have been switched off by an earlier call.
        mask->gameObject()->SetActive(true);
        // The waiting place: one pitch towards the feeding side, its bottom-left corner.
        const engine::Vector3 place = cell->GetBoardPos() + cell->GetDropVector() * kPitch;
        mask->transform()->SetPosition(place + engine::Vector3(-kPitch * 0.5f, -kPitch * 0.5f, depth));
        ++used;
    }
    // After a stage with 9 such cells, one with 7 leaves slots 7 and 8 inactive but ready for
    // reuse.
    for (std::size_t i = used; i < m_Masks.size(); ++i) {
        if (m_Masks[i]) m_Masks[i]->gameObject()->SetActive(false);
    }
}
