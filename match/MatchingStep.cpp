#include "match/MatchingStep.h"

#include <algorithm>
#include <string>

#include "effects/EffectManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/AbilityManager.h"
#include "pieces/Item.h"
#include "pieces/JellyMon.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "shell/stage/ObjectPool.h"
#include "shell/stage/SoundManager.h"

namespace {
const int kMatchingStepReset = engine::StaticResets::Register("MatchingStep", [] { MatchingStep::ResetStatics(); });

constexpr int kRainbow = static_cast<int>(ItemType::Rainbow);
constexpr int kBomb = static_cast<int>(ItemType::Bomb);
constexpr int kLineC = static_cast<int>(ItemType::Line_C);
constexpr int kLineY = static_cast<int>(ItemType::Line_Y);
constexpr int kLineX = static_cast<int>(ItemType::Line_X);
constexpr int kButterfly = static_cast<int>(ItemType::Butterfly);
constexpr int kNormal = static_cast<int>(ItemType::Normal);

// Bits of the L test: horizontal partners left / right, vertical partners below / above.
constexpr int kBitLeft = 1;
constexpr int kBitRight = 2;
constexpr int kBitBelow = 4;
constexpr int kBitAbove = 8;

// The copies of the merge fly this far toward the camera (smaller z is nearer).
const engine::Vector3 kTowardCamera(0.0f, 0.0f, -1.0f);

// The cell's piece flies as a copy and bursts silently: no effect, no score, no sound.
void SilenceForCopy(Item* piece) {
    piece->m_BrustEffect = false;
    piece->m_BrustScore = false;
    piece->m_BrustSound = false;
    piece->ItemDestoryTime = 0.5f;
}

engine::Tween Linear(engine::Tween tween) {
    tween.SetEase(engine::Ease::Linear);
    return tween;
}

// A copy of the cell's piece flies to target within seq: it grows to 1.5 in 0.1 s, then from
// 0.15 s moves there in moveTime and scales to endScale in scaleTime. The cell's own piece
// bursts silently. Null when no copy could be made.
Item* FlyCopy(engine::Sequence& seq, Board* cell, engine::Vector3 target, float moveTime, float endScale,
              float scaleTime) {
    Item* piece = cell->m_Item.get();
    SilenceForCopy(piece);
    Item* copy = cell->CreateItem(piece->m_ItemType, piece->m_Color);
    if (copy == nullptr) return nullptr;
    engine::Transform& t = *copy->transform();
    t.SetPosition(t.position() + kTowardCamera);
    seq.Insert(0.0f, Linear(engine::Tween::DOScale(t, 1.5f, 0.1f)));
    seq.Insert(0.15f, Linear(engine::Tween::DOMove(t, target, moveTime)));
    seq.Insert(0.15f, Linear(engine::Tween::DOScale(t, endScale, scaleTime)));
    if (EffectManager* effects = EffectManager::Instance) effects->BlockEffect(t.position());
    return copy;
}

std::function<void()> PlaySound(const char* clip) {
    return [clip] { SoundManager::Instance()->PlayEffect(clip, false, 1.0f); };
}

// Every copy of a merge back to the pool.
void RestoreCopies(const std::vector<engine::Ref<Item>>& copies) {
    for (const engine::Ref<Item>& copy : copies) {
        if (!copy) continue;
        if (ObjectPool::Instance != nullptr) {
            ObjectPool::Instance->Restore(copy->gameObject());
        } else {
            copy->gameObject()->SetActive(false);
        }
    }
}
}  // namespace

MatchingStep::MatchingStep()
    : m_SoundRainbow(PlaySound("5m")), m_SoundBomb(PlaySound("6m")), m_SoundFour(PlaySound("4m")) {
    (void)kMatchingStepReset;
}

void MatchingStep::Step_Init() {
    MatchBrust = false;
    m_CascadeRounds = 0;
    m_CascadeCut = false;
}

void MatchingStep::Step_Process() {
    if (MatchMgr->SpecialEffect) return;
    DefaultProcess();
}

void MatchingStep::DefaultProcess() {
    CheckFood();
    Drop();
    if (m_CascadeCut) {
        for (Board* cell : MatchMgr->m_ListBoard) cell->m_MatchingCheck = false;
    } else {
        CheckMatchCondition(MatchMgr->m_ListBoard);
    }
    CheckRing();

    // Settled: no ability still has hits to deliver, no cell bursts, waits on a layer hit
    // or receives a falling piece.
    AllEnd = AbilityManager::PendingHits() == 0 && !AnyCellBusy(MatchMgr->m_ListBoard);
    if (MatchBrust) {
        MatchMgr->ComboPlus(true);
        MatchBrust = false;
        MissionManager* mission = MissionMgr != nullptr ? MissionMgr : MissionManager::Instance;
        if (mission != nullptr) mission->SequenceInit();
        if (++m_CascadeRounds > MaxCascadeRounds && !m_CascadeCut) {
            m_CascadeCut = true;
            engine::Log::Error("MatchingStep: the cascade on stage " + std::to_string(MatchMgr->m_StageIndex) + " ran " +
                               std::to_string(MaxCascadeRounds) + " rounds without the board settling; it ends here");
        }
    }
    if (AllEnd) {
        m_CascadeRounds = 0;
        m_CascadeCut = false;
        MatchMgr->ComboText();
        // The special-item steps and the Mission decision run inside this call.
        MatchMgr->SetStep(StepType::TimeBomb);
        for (Board* cell : MatchMgr->m_ListBoard) {
            if (cell->IsItemExist()) cell->m_Item->m_WarpPassCount = 0;
        }
    }
}

void MatchingStep::Drop() {
    const std::vector<Board*>& starts = MatchMgr->m_ListDropStart;
    const int count = static_cast<int>(starts.size());
    // While no cell waits for a piece (most frames of a cascade: the falling pieces already
    // belong to their cells) a refill walk only looks: no spawn, no fall, no drawn
    // direction. It is skipped then, and so is each walk whose own line has no such cell;
    // the order of the walks moves on as if they had run.
    const bool refill = AnyCellWaits(MatchMgr->m_ListBoard);
    auto walk = [](Board* start) { start->RefillLine(); };
    if (!ticTok) {
        for (int i = 0; i < count && refill; ++i) walk(starts[static_cast<std::size_t>(i)]);
        ticTok = true;
        return;
    }
    // Neighbours swapped: 1, 0, 3, 2, ... or 0, 2, 1, 4, 3, ... by the phase of ticTok2.
    for (int i = 0; i < count; ++i) {
        const bool up = ticTok2;
        ticTok2 = !ticTok2;
        int j = up ? i + 1 : i - 1;
        if (j < 0 || j >= count) j = i;
        if (refill) walk(starts[static_cast<std::size_t>(j)]);
    }
    ticTok = false;
}

namespace {

// Whether some cell passes pred, asking first the one found last time (kept in last): a cell
// stays busy or waiting for several frames, and the answer is the same in any order.
template <class Pred>
bool AnyFromLast(const std::vector<Board*>& cells, std::size_t& last, Pred pred) {
    if (last < cells.size() && pred(cells[last])) return true;
    const auto found = std::find_if(cells.begin(), cells.end(), pred);
    if (found == cells.end()) return false;
    last = static_cast<std::size_t>(found - cells.begin());
    return true;
}

}  // namespace

bool MatchingStep::AnyCellWaits(const std::vector<Board*>& cells) {
    // A cell the refill cannot reach (below a blocker, say) waits frame after frame. A look
    // that found none holds until a cell's piece or layer may have gone.
    const std::uint64_t topology = Board::TopologyCount();
    if (m_NoneWaiting.Holds(topology) && m_NoneWaitingCells == cells.data() && m_NoneWaitingCount == cells.size()) {
        return false;
    }
    const bool waits = AnyFromLast(cells, m_LastWaiting,
                                   [](const Board* cell) { return cell != nullptr && cell->IsNowItemEmpty(); });
    m_NoneWaiting.Note(!waits, topology);
    m_NoneWaitingCells = cells.data();
    m_NoneWaitingCount = cells.size();
    return waits;
}

bool MatchingStep::AnyCellBusy(const std::vector<Board*>& cells) {
    return AnyFromLast(cells, m_LastBusy, [](const Board* cell) {
        return cell->m_ItemBrusting || cell->m_PanelBrusting_Ctn > 0 || cell->m_DropAnim;
    });
}

void MatchingStep::CheckMatchCondition(const std::vector<Board*>& boards) {
    bool runFound = false;
    ListFlagged(boards);
    for (int n = ShapeLast; n >= kNormal && !m_Flagged.empty(); --n) {
        for (std::size_t k = 0; k < m_Flagged.size();) {
            const std::size_t i = m_Flagged[k++];
            Board* cell = boards[i];
            if (!cell->m_MatchingCheck || cell->m_DropAnim || cell->m_ItemBrusting || !cell->IsNowItemMatch()) continue;
            std::vector<Board*>* run = &list_x;
            if (n == kButterfly) {
                cell->FindMatchesSquare(list_x);
                if (!SpecailItemCondition(cell, n, list_x, list_y)) continue;
            } else {
                // Until a run is found the board stays as it is, so the cell's lines found
                // in the first pass hold for the later ones.
                CellLines& lines = m_Lines[k - 1];
                if (!lines.known) {
                    cell->FindMatchesHorizontal(lines.x);
                    cell->FindMatchesVertical(lines.y);
                    lines.known = true;
                }
                if (!SpecailItemCondition(cell, n, lines.x, lines.y)) continue;
                run = &lines.x;
            }
            IsJamBoard = false;
            for (Board* member : *run) {
                member->m_MatchingCheck = false;
                member->m_isMatchBrust = true;
                if (member->m_IsJamBoard) IsJamBoard = true;
            }
            // A run touching jam spreads it over the whole run.
            if (IsJamBoard) {
                for (Board* member : *run) {
                    if (!member->m_IsJamBoard) member->JamPanelCreate(0.0f, false, false);
                }
            }
            MatchBrust = true;
            runFound = true;
            // The run may have flagged other cells: the pass goes on over the new list, after i.
            ListFlagged(boards);
            k = static_cast<std::size_t>(std::upper_bound(m_Flagged.begin(), m_Flagged.end(), i) - m_Flagged.begin());
        }
    }
    // No flag has been set since the last list.
    for (std::size_t i : m_Flagged) boards[i]->m_MatchingCheck = false;
    // Only the runs marked cells for the burst, and the last burst cleared every mark.
    if (runFound) MatchMgr->MatchBrust(boards);
}

void MatchingStep::ListFlagged(const std::vector<Board*>& boards) {
    for (std::size_t k = 0; k < m_Flagged.size(); ++k) m_Lines[k].known = false;
    m_Flagged.clear();
    // Once as many flags are found as are up anywhere, the rest of the board has none.
    const std::size_t up = MatchFlag::UpCount();
    if (up == 0) return;
    const std::size_t count = boards.size();
    Board* const* cells = boards.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (!cells[i]->m_MatchingCheck) continue;
        m_Flagged.push_back(i);
        if (m_Flagged.size() == up) break;
    }
    if (m_Lines.size() < m_Flagged.size()) m_Lines.resize(m_Flagged.size());
}

void MatchingStep::CombineRun(Board* bd, std::vector<Board*>& list_x, const std::vector<Board*>& list_y) {
    list_x.push_back(bd);
    list_x.insert(list_x.end(), list_y.begin(), list_y.end());
}

bool MatchingStep::IsLShape(const Board* bd, const std::vector<Board*>& lx, const std::vector<Board*>& ly) {
    var = 0;
    for (const Board* b : lx) var |= b->X >= bd->X ? kBitRight : kBitLeft;
    for (const Board* b : ly) var |= b->Y < bd->Y ? kBitAbove : kBitBelow;
    return var == (kBitLeft | kBitBelow) || var == (kBitRight | kBitBelow) || var == (kBitLeft | kBitAbove) ||
           var == (kBitRight | kBitAbove);
}

Board* MatchingStep::ReceivingCell(Board* bd, const std::vector<Board*>& run) {
    if (bd->IsItemBrust() && !bd->IsItemHaveNextItem()) return bd;
    for (Board* b : run) {
        if (b->IsItemBrust()) return b;
    }
    return nullptr;
}

bool MatchingStep::SpecailItemCondition(Board* bd, int type, std::vector<Board*>& lx, std::vector<Board*>& ly) {
    const int x = static_cast<int>(lx.size());
    const int y = static_cast<int>(ly.size());
    ItemType created = ItemType::None;
    const std::function<void()>* sound = nullptr;
    switch (type) {
        case kRainbow:
            if (!(x > 3 || y >= 4)) return false;
            created = ItemType::Rainbow;
            sound = &m_SoundRainbow;
            break;
        case kBomb:
            if (!(x >= 2 && y >= 2 && IsLShape(bd, lx, ly))) return false;
            created = ItemType::Bomb;
            sound = &m_SoundBomb;
            break;
        case kLineC:
            if (!(x >= 2 && y >= 2)) return false;
            created = ItemType::Line_C;
            sound = &m_SoundBomb;
            break;
        case kLineY:
            // A vertical run of four makes the piece that clears a row.
            if (!(y >= 3)) return false;
            created = ItemType::Line_X;
            sound = &m_SoundFour;
            break;
        case kLineX:
            // A horizontal run of four makes the piece that clears a column.
            if (!(x >= 3)) return false;
            created = ItemType::Line_Y;
            sound = &m_SoundFour;
            break;
        case kButterfly:
            if (x != 3) return false;
            lx.push_back(bd);
            specialEffect(bd, lx, m_SoundFour);
            if (Board* receiver = ReceivingCell(bd, lx)) receiver->m_NextItemType = ItemType::Butterfly;
            return true;
        case kNormal:
            if (!(x == 2 || y == 2)) return false;
            CombineRun(bd, lx, ly);
            specialEffect(nullptr, lx, nullptr);
            bd->m_NextItemType = ItemType::None;
            return true;
        default:
            return false;
    }
    CombineRun(bd, lx, ly);
    specialEffect(bd, lx, *sound);
    // No burstable cell in the run: the run still bursts, but earns nothing.
    if (Board* receiver = ReceivingCell(bd, lx)) receiver->m_NextItemType = created;
    return true;
}

void MatchingStep::specialEffect(Board* bd, const std::vector<Board*>& list_b, const std::function<void()>& action) {
    m_IsJellyMon = false;
    m_JellyMon = nullptr;
    for (Board* cell : list_b) {
        if (auto* monster = dynamic_cast<JellyMon*>(cell->m_Item.get())) {
            m_JellyMon = monster;
            m_IsJellyMon = !monster->m_IsFull();
            break;
        }
    }

    std::vector<engine::Ref<Item>> copies;
    if (m_IsJellyMon) {
        JellyMon* monster = m_JellyMon.get();
        monster->Animation_Eat();
        const engine::Vector3 target = monster->transform()->position() + monster->EatPosition;
        engine::Sequence seq = engine::Sequence::Create();
        for (Board* cell : list_b) {
            Item* piece = cell->m_Item.get();
            if (piece == nullptr || !cell->IsNowItemDrop() || dynamic_cast<JellyMon*>(piece) != nullptr) continue;
            monster->EatCount();
            if (Item* copy = FlyCopy(seq, cell, target, 0.25f, 0.5f, 0.2f)) copies.emplace_back(copy);
        }
        seq.AppendInterval(0.15f);
        seq.OnComplete([copies] { RestoreCopies(copies); });
        return;
    }
    if (bd == nullptr) return;

    // The run merges into bd: plain pieces, bears and chameleons fly into it.
    const engine::Vector3 target =
        (bd->m_Item ? bd->m_Item->transform()->position() : bd->GetBoardPos()) + kTowardCamera;
    engine::Sequence seq = engine::Sequence::Create();
    for (Board* cell : list_b) {
        Item* piece = cell->m_Item.get();
        if (piece == nullptr || !cell->IsNowItemDrop()) continue;
        const ItemType kind = piece->m_ItemType;
        if (kind != ItemType::Normal && kind != ItemType::JellyBear && kind != ItemType::Chameleon) continue;
        if (Item* copy = FlyCopy(seq, cell, target, 0.15f, 1.0f, 0.05f)) copies.emplace_back(copy);
    }
    const engine::Ref<Board> receiver(bd);
    const std::function<void()> sound = action;
    seq.AppendInterval(0.1f);
    seq.AppendCallback([receiver, sound] {
        if (sound) sound();
        if (EffectManager* effects = EffectManager::Instance) {
            if (receiver) effects->ItemChangeEffect(receiver->GetBoardPos());
        }
    });
    seq.AppendInterval(0.1f);
    seq.OnComplete([copies] { RestoreCopies(copies); });
}
