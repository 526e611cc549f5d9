/*
 * Spreads ice cream to one more cell when a counter reaches the stage's interval, and passes to
 * the conveyer step within the same call whether or not anything grew. Step_Play counts and
 * decides; Grow gathers the usable neighbours of all sources, draws one and places the block. The
 * static flag m_IceCreamBrust carries a hit into this step, which clears it.
 */
#include "match/IceCreamStep.h"

#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/IceCreamCreatorPanel.h"
#include "pieces/IceCreamPanel.h"
#include "pieces/NormalItem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "shell/stage/SoundManager.h"

namespace {
constexpr float kGrowFrom = 0.25f;
constexpr float kGrowTime = 0.5f;
}  // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    // The flag is static, so a value left from an earlier stage would otherwise hold back the
    // first growth.
    IceCreamPanel::m_IceCreamBrust = false;
}

bool IceCreamStep::isCopyPossible(const Board* board) {
    // The null test covers a neighbour that does not exist. Cells on a conveyer belt are never
    // grown over.
    return board != nullptr && board->IsNowItemBrust() && dynamic_cast<const NormalItem*>(board->m_Item.get()) != nullptr &&
           board->IsPanelDestory() && !board->m_IsConveyerBeltBoard;
}

std::vector<Board*> IceCreamStep::GetCopyPossibleNeighbor(const Board* board) {
    std::vector<Board*> list;
    if (board == nullptr) return list;
    for (Board* n : {board->Top(), board->Bottom(), board->Left(), board->Right()}) {
        if (isCopyPossible(n)) list.push_back(n);
    }
    return list;
}

void IceCreamStep::Step_Play() {
    const bool blocks = IceCreamPanel::m_Count >= 1;
    const bool creators = IceCreamCreatorPanel::m_Count >= 1;
    if (!blocks && !creators) {
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    if (IceCreamPanel::m_IceCreamBrust) {
        // Ice cream never grows on a move that hit it.
        IceCream_Interval = 0;
        IceCreamCreator_Interval = 0;
        IceCreamPanel::m_IceCreamBrust = false;
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    if (blocks) IceCream_Interval += 1;
    if (creators) IceCreamCreator_Interval += 1;
    const Stage* stage = MatchMgr->m_CSD.get();
    const int blockDue = stage != nullptr ? stage->IceCream_Interval : 0;
    const int creatorDue = stage != nullptr ? stage->IceCreamCreator_Interval : 0;
    // Growth is due once either counter reaches its interval, and an interval of 0 is met at once.
    // With both kinds on the board and intervals of 3 and 5, the third counted call grows and both
    // counters restart.
    if (IceCream_Interval < blockDue && IceCreamCreator_Interval < creatorDue) {
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    // The counters restart before the attempt, so a growth that finds no usable neighbour still
    // uses up the interval.
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    Grow();
    MatchMgr->SetStep(StepType::ConveyerBelt);
}

bool IceCreamStep::Grow() {
    // Every block or creator not held by a cage is a source; a cell next to two sources is
    // listed twice, so it is twice as likely to be drawn.
    std::vector<Board*> candidates;
    std::vector<const Panel*> sources;
    for (Board* cell : MatchMgr->m_ListBoard) {
        for (const engine::Ref<Panel>& layer : cell->m_ListPanel) {
            const Panel* panel = layer.get();
            const bool source = dynamic_cast<const IceCreamPanel*>(panel) != nullptr ||
                                dynamic_cast<const IceCreamCreatorPanel*>(panel) != nullptr;
            if (!source || cell->IsPanelCage()) continue;
            for (Board* n : GetCopyPossibleNeighbor(cell)) {
                // Both lists grow together, so one drawn index gives the cell and the panel it
                // grows from.
                candidates.push_back(n);
                sources.push_back(panel);
            }
        }
    }
    if (candidates.empty()) return false;
    const std::size_t r = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    Board* chosen = candidates[r];
    const Panel* source = sources[r];
    // A creator starts a block at defence 1, while a block passes on its own: a source with
    // defence 3 grows another 3, and the mission count below rises by 3.
    int defence = dynamic_cast<const IceCreamCreatorPanel*>(source) != nullptr ? 1 : source->Defence;
    if (defence < 1) {
        engine::Log::Error("이게머지? defence가 0인 아이스크림을 복사???");
        defence = 1;
    }
    chosen->ItemDestroy();
    chosen->GenPanel(PanelType::IceCream_Block, defence, 0, "");
    if (!chosen->m_ListPanel.empty()) {
        // The new block is expected as the last layer; the type check keeps the pop-in scaling off
        // any other panel.
        if (Panel* grown = chosen->m_ListPanel.back().get(); grown != nullptr && grown->m_PanelType == PanelType::IceCream_Block) {
            engine::Transform* t = grown->transform();
            t->localScale = {kGrowFrom, kGrowFrom, kGrowFrom};
            engine::Tween::DOScale(*t, 1.0f, kGrowTime).SetEase(engine::Ease::OutBack);
        }
    }
    if (MissionMgr != nullptr) MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, defence);
    SoundManager::Instance()->PlayEffect("icecream_grows", false, 1.0f);
    return true;
}
