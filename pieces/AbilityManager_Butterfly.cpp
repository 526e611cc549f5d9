// The butterfly flight: a bursting butterfly (or a line, cross or bomb swapped with one)
// sends a pooled butterfly from its cell to a target cell that the stage's goals pick; on
// arrival, 1.6 s later, the target bursts (and a carried line, cross or bomb goes off
// there). Two swapped butterflies send three.
//
// The target is chosen and held in the frame of the launch: its piece counts as bursting,
// its layers as being hit and the cell as busy with a fall, so other butterflies, abilities,
// the refill and matching leave it alone until the butterfly lands. The tiers of the choice:
// a priority goal (stele, wafer, jam from a jam cell, food), the other open goals, keys when
// no goal asks for bottles, anything breakable, any piece. A cell named twice is twice as
// likely.
//
// The flight is one tween sequence whose target is the flying piece's transform, so the stage
// start, which kills the tweens of everything under the board object, ends a flight still in
// the air: it lands nowhere and bursts nothing of the next play.
#include <algorithm>
#include <cmath>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/ButterFlyItem.h"
#include "pieces/CakePanel.h"
#include "pieces/Item.h"
#include "pieces/Panel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "shell/stage/ObjectPool.h"

namespace {
// The flight: rise and grow, turn, travel; seconds from the launch.
constexpr float kRise = 0.7f;
constexpr float kRiseTime = 0.8f;
constexpr float kTurnTime = 0.1f;
constexpr float kTravelStart = 0.9f;
constexpr float kTravelTime = 0.7f;
constexpr float kTakeOffScale = 0.7f;
constexpr float kLandScale = 0.8f;
constexpr float kFrontZ = -3.0f;
constexpr float kEndZ = -2.0f;
constexpr float kDegrees = 57.29578f;

bool IsFoodKind(MissionKind kind) {
    return static_cast<int>(kind) >= static_cast<int>(MissionKind::StrawberryCake) &&
           static_cast<int>(kind) <= static_cast<int>(MissionKind::Hamburger);
}

bool IsFoodPiece(const Item* item) {
    return item != nullptr && static_cast<int>(item->m_ItemType) >= static_cast<int>(ItemType::Misson_Food1) &&
           static_cast<int>(item->m_ItemType) <= static_cast<int>(ItemType::Misson_Food6);
}

// Neither the piece nor a layer of the cell is being burst.
bool IsFree(const Board* cell) { return !cell->m_ItemBrusting && !cell->m_PanelBrusting; }

bool Has(const Board* cell, PanelType type) { return cell->GetPanel(type) != nullptr; }

bool NoBottle(const Board* cell) { return !Has(cell, PanelType::Bottle_Cage); }

// The piece may burst now and is of that kind, not under a bottle cage.
bool PieceReady(const Board* cell, ItemType type) {
    return cell->IsNowItemBrust() && cell->m_Item && cell->m_Item->m_ItemType == type && NoBottle(cell);
}

// The cell is free, carries that layer and no bottle cage.
bool FreeLayer(const Board* cell, PanelType type) { return IsFree(cell) && Has(cell, type) && NoBottle(cell); }

void Hold(Board* cell, bool held) {
    cell->m_ItemBrusting = held;
    cell->m_PanelBrusting = held;
    cell->m_DropAnim = held;
}

void RestoreToPool(Item* piece) {
    if (piece == nullptr) return;
    if (ObjectPool::Instance != nullptr) {
        ObjectPool::Instance->Restore(piece->gameObject());
    } else {
        piece->gameObject()->SetActive(false);
    }
}
}  // namespace

// ---- the flight ----

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    StartCoroutine(Co_Ability_Butterfly(bd, color, combine));
}

engine::Co AbilityManager::Co_Ability_Butterfly(engine::Ref<Board> bd, ColorType color, ItemType combine) {
    if (!bd) co_return;
    const bool isJam = bd->m_IsJamBoard;
    Board* target = GetFlyTargetBoard(isJam);
    if (target == nullptr) co_return;
    engine::Vector3 end = target->GetBoardPos();
    end.z += kEndZ;
    auto* bf = dynamic_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
    if (bf == nullptr) {
        engine::Log::Error("AbilityManager: no butterfly to fly; the target is left alone");
        co_return;
    }
    engine::Transform* t = bf->transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 aim = target->GetBoardPos() - engine::Vector3(0.0f, kRise, 0.0f) - from;
    float heading = std::atan2(aim.y, aim.x) * kDegrees - 90.0f;
    if (heading < 0.0f) heading += 360.0f;

    bf->Animation_Fly();
    if (EffectManager* fx = EffectMgr()) fx->ButterflyEffect(bf->gameObject(), color);
    Sound("butterfly_ready");
    Hold(target, true);

    t->SetPosition(from + engine::Vector3(0.0f, 0.0f, kFrontZ));
    t->localScale = engine::Vector3(kTakeOffScale, kTakeOffScale, 1.0f);
    const engine::Ref<ButterFlyItem> flying(bf);
    const engine::Ref<Board> landing(target);
    const engine::Ref<AbilityManager> self(this);
    engine::Sequence flight = engine::Sequence::Create();
    flight.Insert(0.0f, engine::Tween::DOLocalMoveY(*t, t->localPosition.y + kRise, kRiseTime))
        .Insert(0.0f, engine::Tween::DOScale(*t, engine::Vector3::one(), kRiseTime))
        .Insert(kRiseTime, engine::Tween::DOLocalRotate(*t, engine::Vector3(0.0f, 0.0f, heading), kTurnTime))
        .InsertCallback(kRiseTime, [flying] {
            if (flying) flying->Animation_Fly2();
        })
        .Insert(kTravelStart, engine::Tween::DOMove(*t, end, kTravelTime).SetEase(engine::Ease::Linear))
        .Insert(kTravelStart, engine::Tween::DOScale(*t, engine::Vector3(kLandScale, kLandScale, 1.0f), kTravelTime))
        .SetTarget(t)
        .SetLink(*bf->gameObject())
        .OnComplete([self, flying, landing, isJam, combine, color] {
            if (self && landing) self->ButterflyArrive(landing, flying, isJam, combine, color);
        });
    co_await engine::NextFrame();
}

void AbilityManager::ButterflyArrive(engine::Ref<Board> target, engine::Ref<ButterFlyItem> bf, bool isJam,
                                     ItemType combine, ColorType color) {
    Hold(target.get(), false);
    if (isJam) target->JamPanelCreate(0.0f, false, false);
    if (combine == ItemType::Bomb) {
        // The butterfly stands in for the bomb; the target stays held until the blast is done.
        Hold(target.get(), true);
        StartCoroutine(Co_Ability_Bomb(target, engine::Ref<Item>(bf.get()), 1, [target, bf] {
            if (target) {
                Hold(target.get(), false);
                target->Brust(false, 0.0f, true, true, ItemType::None);
            }
            RestoreToPool(bf.get());
        }));
        return;
    }
    target->Brust(false, 0.0f, true, true, ItemType::None);
    switch (combine) {
        case ItemType::Line_X: StartCoroutine(Co_Ability_LineX(target, color)); break;
        case ItemType::Line_Y: StartCoroutine(Co_Ability_LineY(target, color)); break;
        case ItemType::Line_C: StartCoroutine(Co_Ability_Cross(target, color)); break;
        default: break;
    }
    RestoreToPool(bf.get());
}

// ---- the pair ----

void AbilityManager::Ability_ButterflyButterfly(Board* bd, ColorType color) {
    Board* a = SwapCellA();
    Board* b = SwapCellB();
    if (a == nullptr || b == nullptr) {
        engine::Log::Warning("AbilityManager: a butterfly pair without a swapped pair");
        return;
    }
    const ColorType colorA = Item::Swap_A ? Item::Swap_A->m_Color : ColorType::None;
    const ColorType colorB = Item::Swap_B ? Item::Swap_B->m_Color : ColorType::None;
    a->CombineBrust(ItemType::None);
    b->CombineBrust(ItemType::None);
    // Each flight holds its target before the next one chooses.
    StartCoroutine(Co_Ability_Butterfly(b, colorA, ItemType::Butterfly));
    StartCoroutine(Co_Ability_Butterfly(b, colorA, ItemType::Butterfly));
    StartCoroutine(Co_Ability_Butterfly(b, colorB, ItemType::Butterfly));
}

// ---- the target ----

Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
    static const std::vector<MissionInfo> kNoGoals;
    const MissionManager* mission = MissionManager::Instance;
    const std::vector<MissionInfo>& goals = mission != nullptr ? mission->List_MsInfo_PC : kNoGoals;
    auto openGoal = [&goals](auto matches) {
        return std::any_of(goals.begin(), goals.end(),
                           [&](const MissionInfo& g) { return g.count > 0 && matches(g.kind); });
    };
    auto is = [](MissionKind kind) { return [kind](MissionKind k) { return k == kind; }; };

    std::vector<Board*> list;
    // 1. One priority goal, decided by the goal being open, not by its cells.
    if (openGoal(is(MissionKind::Stele))) {
        GetMissionTargetBoards(MissionKind::Stele, list);
    } else if (openGoal(is(MissionKind::Wafer))) {
        GetMissionTargetBoards(MissionKind::Wafer, list);
    } else if (isJam && openGoal(is(MissionKind::Jam))) {
        GetMissionTargetBoards(MissionKind::Jam, list);
    } else if (openGoal(IsFoodKind)) {
        GetMissionTargetBoards(MissionKind::StrawberryCake, list);
    }
    // 2. The other open goals, in list order.
    if (list.empty()) {
        for (const MissionInfo& goal : goals) {
            const MissionKind k = goal.kind;
            if (goal.count <= 0 || k == MissionKind::Stele || k == MissionKind::Wafer || k == MissionKind::Jam ||
                IsFoodKind(k)) {
                continue;
            }
            GetMissionTargetBoards(k, list);
        }
    }
    // 3. Keys, when no goal asks for bottles at all.
    if (list.empty() &&
        std::none_of(goals.begin(), goals.end(), [](const MissionInfo& g) { return g.kind == MissionKind::Bottle; })) {
        GetMissionTargetBoards(MissionKind::Bottle, list);
    }
    MatchManager* mm = MatchMgr();
    if (mm == nullptr) return nullptr;
    // 4. Anything breakable; a cake through its first part only.
    if (list.empty()) {
        for (Board* cell : mm->m_ListBoard) {
            if (cell->m_ItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
            if (cell->m_IsCakeBoard) {
                CakePanel* cake = cell->GetPanel<CakePanel>();
                if (cake != nullptr && cake->CakePanel_A.get() == cake) GetRemainCakeBoard(cake, list);
            } else {
                list.push_back(cell);
            }
        }
    }
    // 5. Any piece that may burst.
    if (list.empty()) {
        for (Board* cell : mm->m_ListBoard) {
            if (cell->IsNowItemBrust()) list.push_back(cell);
        }
    }
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) {
    MatchManager* mm = MatchMgr();
    if (mm == nullptr) return;
    const int kind = static_cast<int>(mskind);
    for (Board* cell : mm->m_ListBoard) {
        bool add = false;
        switch (mskind) {
            case MissionKind::Red:
            case MissionKind::Yellow:
            case MissionKind::Green:
            case MissionKind::Blue:
            case MissionKind::Purple:
            case MissionKind::Orange:
                add = PieceReady(cell, ItemType::Normal) && static_cast<int>(cell->m_Item->m_Color) == kind;
                break;
            case MissionKind::Donut: add = PieceReady(cell, ItemType::Donut); break;
            case MissionKind::Spiral: add = PieceReady(cell, ItemType::Spiral); break;
            case MissionKind::Bottle: add = PieceReady(cell, ItemType::Key); break;
            case MissionKind::TimeBomb: add = PieceReady(cell, ItemType::TimeBomb); break;
            case MissionKind::Bear: add = PieceReady(cell, ItemType::JellyBear); break;
            case MissionKind::Bread: add = FreeLayer(cell, PanelType::Bread_Block); break;
            case MissionKind::LollyCage: add = IsFree(cell) && Has(cell, PanelType::Lolly_Cage); break;
            case MissionKind::IceCage: add = FreeLayer(cell, PanelType::Ice_Cage); break;
            case MissionKind::Cracker: add = FreeLayer(cell, PanelType::Cracker); break;
            case MissionKind::S_Tree: add = FreeLayer(cell, PanelType::S_Tree); break;
            case MissionKind::IceCream: add = FreeLayer(cell, PanelType::IceCream_Block); break;
            case MissionKind::Wafer:
                add = FreeLayer(cell, PanelType::Wafer_floor) && cell->IsNowPanelBrustDestroy() &&
                      !Has(cell, PanelType::Ring);
                break;
            case MissionKind::Stele:
                add = FreeLayer(cell, PanelType::Stele) && Has(cell, PanelType::Stele_Hide) && !cell->m_IsRingBoard;
                break;
            case MissionKind::Jam: {
                const Panel* first = cell->m_ListPanel.empty() ? nullptr : cell->m_ListPanel.front().get();
                add = IsFree(cell) && !cell->IsPanelNeverMission() && !Has(cell, PanelType::Jam) &&
                      (cell->m_ListPanel.empty() || (first != nullptr && first->PanelBrust && first->Defence > 0));
                break;
            }
            case MissionKind::StrawberryCake:
            case MissionKind::ChocolatePiece:
            case MissionKind::MintCake:
            case MissionKind::Parfait:
            case MissionKind::WhiteCake:
            case MissionKind::Hamburger:
                // The cells below the food (where it falls), not the food itself.
                if (!IsFoodPiece(cell->m_Item.get()) || Has(cell, PanelType::Bottle_Cage) ||
                    Has(cell, PanelType::Lolly_Cage)) {
                    break;
                }
                for (Board* below : cell->DropReference()) {
                    if (below == nullptr || !below->IsNowBoardBrust()) continue;
                    if (below->m_IsCakeBoard) {
                        CakePanel* cake = below->GetPanel<CakePanel>();
                        if (cake != nullptr) GetRemainCakeBoard(cake->CakePanel_A.get(), list);
                    } else {
                        list.push_back(below);
                    }
                }
                break;
            default: break;
        }
        if (add) list.push_back(cell);
    }
}

void AbilityManager::GetRemainCakeBoard(CakePanel* CakePanel_A, std::vector<Board*>& list) {
    if (CakePanel_A == nullptr || !CakePanel_A->m_Board) return;
    Board* first = CakePanel_A->m_Board.get();
    if (CakePanel_A->Defence != -1) list.push_back(first);
    for (Board* part : {first->Right(), first->Bottom(), first->BottomRight()}) {
        if (part == nullptr) continue;
        const CakePanel* cake = part->GetPanel<CakePanel>();
        if (cake != nullptr && cake->Defence != -1) list.push_back(part);
    }
}
