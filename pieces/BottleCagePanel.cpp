#include "pieces/BottleCagePanel.h"

#include <algorithm>

#include "effects/EffectManager.h"
#include "effects/ParticleManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/KeyItem.h"
#include "pieces/panels/PanelKit.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/ObjectPool.h"

namespace {
constexpr float kGrowTime = 0.35f;
constexpr float kFlightTime = 0.7f;
}  // namespace

void BottleCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    RemoveChek = Defence;
    isAnim = false;
}

void BottleCagePanel::MissionApply() { PanelKit::Report(*this, MissionType::OrderN, MissionKind::Bottle, 1); }

void BottleCagePanel::BottleBrust(KeyItem* key) {
    if (key == nullptr) return;
    // Only the key's colour and cell are passed on, so the coroutine does not depend on the
    // bursting key still being there.
    StartCoroutine(Co_BottleBrust(key->m_Color, key->m_Board));
}

// Each path has to clear isAnim, at once or when the flight ends, because Co_BottleBrust waits on
// it.
void BottleCagePanel::FlyKey(ColorType color, Board* keyCell) {
    Board* cage = m_Board.get();
    Item* flying = keyCell != nullptr ? keyCell->CreateItem(ItemType::Key, color) : nullptr;
    if (flying == nullptr || cage == nullptr) {
        // Nothing can fly: the key arrives at once.
        isAnim = false;
        return;
    }
    engine::Transform* t = flying->transform();
    t->SetPosition(t->position() + engine::Vector3(0.0f, 0.0f, -1.0f));
    t->localScale = engine::Vector3::zero();
    if (EffectManager* fx = PanelKit::Effects()) {
        // The shine rides on the flying key.
        if (ParticleManager* shine = fx->BottleShine(keyCell->GetBoardPos(), color)) shine->transform()->SetParent(t, true);
    }
    const engine::Vector3 target = cage->GetBoardPos() + engine::Vector3(0.0f, 0.0f, -1.0f);
    // The callback runs 0.7 s later, so it holds Refs and tests them: the cage or the key may be
    // gone by then.
    const engine::Ref<BottleCagePanel> self(this);
    const engine::Ref<Item> key(flying);
    // The key grows to 1.5 in 0.35 s and shrinks to 0.9 in the next 0.35 s, which together match
    // the 0.7 s flight.
    engine::Sequence::Create()
        .Insert(0.0f, engine::Tween::DOScale(*t, 1.5f, kGrowTime).SetEase(engine::Ease::OutCubic))
        .Insert(kGrowTime, engine::Tween::DOScale(*t, 0.9f, kGrowTime).SetEase(engine::Ease::InCubic))
        .Insert(0.0f, engine::Tween::DOMove(*t, target, kFlightTime).SetEase(engine::Ease::Linear))
        .OnComplete([self, key] {
            if (self) self->isAnim = false;
            if (key && ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(key->gameObject());
        });
}

engine::Co BottleCagePanel::Co_BottleBrust(ColorType color, engine::Ref<Board> keyCell) {
    // Kept locally so that the burst count is lowered on the same cell it was raised on, whatever
    // happens to m_Board during the wait.
    const engine::Ref<Board> cell = m_Board;
    if (!cell) co_return;
    // Must be set before FlyKey, which clears it at once when nothing can fly; set afterwards, the
    // wait below would never end.
    isAnim = true;
    cell->m_PanelBrusting_Ctn += 1;
    FlyKey(color, keyCell.get());
    RemoveChek -= 1;
    // The cage leaves the shared list when its last key sets off, not when it lands. An empty list
    // thus means that no cage needs another key.
    if (RemoveChek == 0) {
        std::erase_if(Board::m_ListBottlePanel,
                      [this](const engine::Ref<BottleCagePanel>& entry) { return entry.get() == this; });
    }
    while (isAnim) co_await engine::NextFrame();
    if (!cell) co_return;

    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelKit::Effects()) fx->BottleEffect(cell->GetBoardPos(), Defence);
    PanelKit::Sound("bottle_destroy");
    if (MatchManager* match = MatchManager::Instance) match->ScoreTextShow(DestoryScore, cell.get(), ColorType::None);
    MissionApply();
    cell->m_PanelBrusting_Ctn -= 1;
    if (Defence > 0) co_return;
    cell->m_MatchingCheck = true;
    Open();
}

// Once no cage is listed, the keys left on the board have nothing to open and become plain pieces
// of their own colour. The removal of the panel comes last, and no member is used after it.
void BottleCagePanel::Open() {
    Board* cell = m_Board.get();
    if (Board::m_ListBottlePanel.empty() && KeyItem::m_Count > 0) {
        if (const MatchManager* match = MatchManager::Instance) {
            for (Board* bd : match->m_ListBoard) {
                auto* key = dynamic_cast<KeyItem*>(bd->m_Item.get());
                if (key != nullptr) bd->GenItem(ItemType::Normal, key->m_Color, 0, false, false, false);
            }
        }
    }
    if (cell != nullptr) cell->PanelDestroy(this);
}
