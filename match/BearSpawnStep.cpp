// The bear-spawn step: every Bear_Interval moves a new jelly bear appears on a bear-start
// cell, while fewer than Bear_MaxExist are alive and the bear goal is still open. The start
// cell is drawn at random; a cell without a piece, with a bear or with an expired time bomb is
// never taken, and one with a special piece only when it is the last one left to try.
#include <utility>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/SpecialItemSteps.h"
#include "pieces/BombItem.h"
#include "pieces/JellyBearItem.h"
#include "pieces/LineCItem.h"
#include "pieces/LineXItem.h"
#include "pieces/LineYItem.h"
#include "pieces/Panel.h"
#include "pieces/RainbowItem.h"
#include "pieces/TimeBombItem.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr float kGrowTime = 0.5f;

bool IsSpecialPiece(const Item* piece) {
    return dynamic_cast<const LineXItem*>(piece) != nullptr || dynamic_cast<const LineYItem*>(piece) != nullptr ||
           dynamic_cast<const LineCItem*>(piece) != nullptr || dynamic_cast<const BombItem*>(piece) != nullptr ||
           dynamic_cast<const RainbowItem*>(piece) != nullptr;
}
}  // namespace

void BearSpawnStep::Step_Init() {
    SpwanCnt = 0;
    Bear_Interval = 0;
}

void BearSpawnStep::Step_Play() {
    const Stage* stage = MatchMgr->m_CSD.get();
    const MissionManager* mission = MissionMgr != nullptr ? MissionMgr : MissionManager::Instance;
    const bool goalOpen = stage == nullptr || !stage->isBearMission ||
                          (mission != nullptr && mission->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) > 0);
    if (stage == nullptr || Board::m_ListBearStartPanel.empty() || !goalOpen ||
        JellyBearItem::m_Count >= stage->Bear_MaxExist) {
        SpecialItemStep_After();
        return;
    }
    Bear_Interval += 1;
    if (Bear_Interval < stage->Bear_Interval) {
        SpecialItemStep_After();
        return;
    }
    Bear_Interval = 0;

    List_PanelIndex.clear();
    for (int i = 0; i < static_cast<int>(Board::m_ListBearStartPanel.size()); ++i) List_PanelIndex.push_back(i);
    Board* taken = nullptr;
    while (!List_PanelIndex.empty() && taken == nullptr) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(List_PanelIndex.size())));
        const int index = List_PanelIndex[pick];
        List_PanelIndex.erase(List_PanelIndex.begin() + static_cast<std::ptrdiff_t>(pick));
        const Panel* start = Board::m_ListBearStartPanel[static_cast<std::size_t>(index)].get();
        Board* cell = start != nullptr ? start->m_Board.get() : nullptr;
        if (cell == nullptr || !cell->IsItemExist()) continue;
        const Item* piece = cell->m_Item.get();
        if (dynamic_cast<const JellyBearItem*>(piece) != nullptr) continue;
        if (const auto* bomb = dynamic_cast<const TimeBombItem*>(piece); bomb != nullptr && bomb->m_TimeBombCnt() <= 0) continue;
        if (List_PanelIndex.empty() || !IsSpecialPiece(piece)) taken = cell;
    }
    // Nothing could be taken: the step hands on at its next Step_Process.
    if (taken == nullptr) return;
    if (taken->GenItem(ItemType::JellyBear, ColorType::Rnd, 0, false, false, false) == nullptr) return;
    SpwanCnt += 1;
    JellyBearSpawn(taken, [this] { SpwanCnt -= 1; });
}

void BearSpawnStep::Step_Process() {
    if (SpwanCnt <= 0) SpecialItemStep_After();
}

void BearSpawnStep::JellyBearSpawn(Board* cell, std::function<void()> Complete) {
    SoundManager::Instance()->PlayEffect("bear_jump", false, 1.0f);
    Item* bear = cell->m_Item.get();
    const engine::Ref<Board> target(cell);
    auto done = [target, Complete = std::move(Complete)] {
        if (target) target->m_MatchingCheck = true;
        if (Complete) Complete();
    };
    if (bear == nullptr) {
        done();
        return;
    }
    bear->transform()->localScale = engine::Vector3::zero();
    engine::Tween::DOScale(*bear->transform(), 1.0f, kGrowTime).SetEase(engine::Ease::OutBack).OnComplete(std::move(done));
}
