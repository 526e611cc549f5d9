// The refill of the board: which piece moves into which cell, and what is created where.
//
// The matching step calls GravityDropItemRow(null) on every drop-list start each frame; a
// call fills the start cell and works its way upstream along each cell's source
// (GetDropBoard): through holes, from a warp exit to its entrance, and from creators. Pieces
// slide in diagonally (SideDrop) only after the straight line above reported that it cannot
// deliver. The motion itself is the piece's fall (Item::DropAnim, pieces/ItemDrop).
//
// Decisions of this build:
// - Stage data whose drop directions (or holes, or warps) feed in a circle is bounded: a
//   line walk that comes back to a cell it is already filling stops there, the walk through
//   holes stops after as many steps as the board has cells, the landing test follows at
//   most that many warps, and a cell does not take a piece from a source whose own sources
//   lead back to it (the piece would go round, or swing between two cells, for ever; the
//   laps through warps are bounded by the warp pass count instead). Each logs an error once
//   per cell and stage.
// - A spawn that makes no piece (a food slot that creates nothing, a kind without template)
//   starts no fall and reports that nothing arrives; a food slot that reports success
//   without a piece falls back to the ordinary spawn rules.
// - Scripted tutorial colours that have run out end the tutorial seed instead of failing.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "match/Board.h"
#include "match/MatchDefine.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "pieces/WarpInPanel.h"
#include "pieces/WarpOutPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

using engine::Ref;
using engine::Vector3;

namespace {
constexpr int kCellCount = MatchDefine::MaxX * MatchDefine::MaxY;
// Where the copy of a warping piece appears and where it lands: slightly nearer the camera.
constexpr float kWarpDepth = 0.02f;

std::string CellName(const Board* bd) { return "(" + std::to_string(bd->X) + ", " + std::to_string(bd->Y) + ")"; }

// One error line per cell and stage for a circle in the stage's drop data, so a stage that
// has one does not flood the log every frame.
void LogDropCycle(const Board* bd, const std::string& what) {
    if (bd->m_DropCycleLogged) return;
    bd->m_DropCycleLogged = true;
    engine::Log::Error("Board " + CellName(bd) + ": " + what + " (the stage's drop directions run in a circle)");
}

// Marks the cells whose line is being filled by the current refill call, so a circle in the
// feeding relation ends instead of recursing for ever. Cleared on the way back.
std::array<bool, kCellCount> g_FillingLine{};

class LineGuard {
public:
    explicit LineGuard(const Board* bd) : m_Index(bd->Index()) {
        if (m_Index < 0 || m_Index >= kCellCount) {
            m_Index = -1;
            return;
        }
        bool& slot = g_FillingLine[static_cast<std::size_t>(m_Index)];
        if (slot) {
            m_Entered = false;
            return;
        }
        slot = true;
    }
    ~LineGuard() {
        if (m_Entered && m_Index >= 0) g_FillingLine[static_cast<std::size_t>(m_Index)] = false;
    }
    LineGuard(const LineGuard&) = delete;
    LineGuard& operator=(const LineGuard&) = delete;
    // False when the cell's line is already being filled further down the same call.
    bool entered() const { return m_Entered; }

private:
    int m_Index;
    bool m_Entered = true;
};

// Warps followed by the landing test in the current call (bounded: warps can chain).
int g_LastDropDepth = 0;

// The sources of from, followed upstream, lead back to target: taking a piece from from
// would send it round a circle in the stage's drop data. A warp ends the walk, since the
// warp pass count already bounds the laps a piece makes through warps.
bool SourcesLeadBackTo(const Board* from, const Board* target) {
    const Board* cell = from;
    for (int steps = 0; cell != nullptr && steps < kCellCount; ++steps) {
        if (cell->m_IsWarpOutBoard) return false;
        cell = cell->GetDropBoard();
        if (cell == target) return true;
    }
    return false;
}

template <class Marker>
Marker* FirstMarkerOn(const Board* bd) {
    for (const Ref<Panel>& entry : Board::m_ListWarpPanel) {
        Panel* panel = entry.get();
        if (panel == nullptr || panel->m_Board.get() != bd) continue;
        if (auto* marker = dynamic_cast<Marker*>(panel)) return marker;
    }
    return nullptr;
}
}  // namespace

bool Board::IsHole() const { return GetPanel(PanelType::Default_Empty) != nullptr; }

Board* Board::GetDropBoard() const {
    if (m_DropBoardEpoch != s_TopologyEpoch || m_DropBoardDirIndex != SeleteDropIndex) {
        m_DropBoardCache = FindDropBoard();
        m_DropBoardDirIndex = SeleteDropIndex;
        m_DropBoardEpoch = s_TopologyEpoch;
    }
    return m_DropBoardCache;
}

Board* Board::FindDropBoard() const {
    if (m_IsWarpOutBoard) return m_WarpInBoard;
    Board* cell = Drop();
    for (int steps = 0; cell != nullptr; ++steps) {
        if (!cell->IsHole()) return cell;
        Board* next = cell->Drop();
        if (next != nullptr && next->PossibleDrop_Dirs.size() > 1) return cell;
        if (steps >= kCellCount) {
            LogDropCycle(this, "the source walk through holes does not end");
            return nullptr;
        }
        cell = next;
    }
    return nullptr;
}

Board* Board::GetTopBoard() const {
    if (m_IsWarpOutBoard) return m_WarpInBoard;
    for (Board* cell = Top(); cell != nullptr; cell = cell->Top()) {
        if (!cell->IsHole()) return cell;
    }
    return nullptr;
}

bool Board::GravityDropItemRow(Board* pb) { return FillLine(pb, true); }

bool Board::FillLine(Board* pb, bool answer) {
    if (IsPanelFixed()) return false;
    // A warp entrance is refilled only as the source of its exit.
    if (m_IsWarpInBoard && pb != m_WarpOutBoard) return false;
    LineGuard guard(this);
    if (!guard.entered()) {
        LogDropCycle(this, "the refill reached this cell again along its own line");
        return false;
    }

    if (PossibleDrop_Dirs.size() > 1) {
        if (!IsNowItemEmpty()) return false;
        ChangeDropDir(nullptr);
    }
    // What the call found, kept only until it returns.
    Board* const _drop = GetDropBoard();
    bool IsCrtItemExist = false;
    bool IsTopDropPossible = false;

    if (!IsNowItemEmpty()) {
        // Only what the line upstream does counts here, not its answer.
        if (_drop != nullptr && _drop->PossibleDrop_Dirs.size() == 1) _drop->FillLine(this, false);
        IsCrtItemExist = true;
    } else if (_drop == nullptr) {
        IsCrtItemExist = TopSpawnItem();
    } else {
        if (CreatorSpawnItem(_drop)) {
            IsCrtItemExist = true;
        } else if (_drop->IsNowItemDrop() && !TakesInACircle(_drop)) {
            IsCrtItemExist = true;
            ItemDrop(_drop, false);
        }
        if (_drop->PossibleDrop_Dirs.size() == 1) {
            IsTopDropPossible = _drop->FillLine(this, true);
            if (!IsTopDropPossible && !IsItemExist()) {
                Board* const Side = SideDrop(this);
                if (Side != nullptr) {
                    if (Side->CheckLastDrop() && !TakesInACircle(Side)) {
                        IsCrtItemExist = true;
                        ItemDrop(Side, true);
                    }
                } else {
                    const Board* straight = (*this)[Drop_Dir()];
                    if (straight != nullptr && straight->IsHole() && !m_IsWarpInBoard) {
                        Board* left = DropLeft();
                        Board* right = DropRight();
                        if ((left != nullptr && CreatorSpawnItem_Side(left)) ||
                            (right != nullptr && CreatorSpawnItem_Side(right))) {
                            IsCrtItemExist = true;
                        }
                    }
                }
            }
        }
    }
    // The answer only reads; a caller that does not use it is spared the layer tests.
    return answer && IsCondItemDrop() && (IsCrtItemExist || IsTopDropPossible);
}

void Board::BuildRefillLine() const {
    // The parts of the walk that depend on the board's shape alone (cell index, drop
    // directions, sources), valid for one topology count: a cell is visited while it has at
    // most one direction and its source exactly one; a walk longer than the board has cells
    // has come round (a cell out of the board likewise).
    m_RefillLine.clear();
    m_RefillLineRound = nullptr;
    m_RefillLineEpoch = s_TopologyEpoch;
    const Board* cell = this;
    for (int steps = 0;; ++steps) {
        const int index = cell->Index();
        if (index < 0 || index >= kCellCount || steps >= kCellCount) {
            m_RefillLineRound = cell;
            return;
        }
        m_RefillLine.push_back(cell);
        if (cell->PossibleDrop_Dirs.size() > 1) return;
        const Board* source = cell->GetDropBoard();
        if (source == nullptr || source->PossibleDrop_Dirs.size() != 1) return;
        cell = source;
    }
}

int Board::FirstRefillCell() const {
    // The cells GravityDropItemRow visits while each is filled: down the single-source
    // line, asking the same questions in the same order. The walk only reads, and a cell's
    // source depends on the cell alone, so after its first return to a cell a line that runs
    // in a circle asks the same questions each time round: a walk longer than the board has
    // cells has come round and answers as that return did (the walk reports the circle).
    // The line itself is kept while the topology holds; the state of each cell is read live.
    // A walk that only looked keeps its answer until a cell may have started to wait or a
    // layer may have gone (which can also free a fixed cell): it reads nothing else that changes.
    if (m_RefillQuiet.Holds(s_TopologyEpoch)) return kRefillNone;
    const int first = WalkRefillLine();
    m_RefillQuiet.Note(first == kRefillNone, s_TopologyEpoch);
    return first;
}

int Board::WalkRefillLine() const {
    if (m_RefillLineEpoch != s_TopologyEpoch) BuildRefillLine();
    const Board* pb = nullptr;
    const std::size_t count = m_RefillLine.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Board* cell = m_RefillLine[i];
        if (cell->IsPanelFixed()) return kRefillNone;
        if (cell->m_IsWarpInBoard && pb != cell->m_WarpOutBoard) return kRefillNone;
        if (cell->IsNowItemEmpty()) return static_cast<int>(i);
        pb = cell;
    }
    const Board* round = m_RefillLineRound;
    if (round == nullptr || round->IsPanelFixed()) return kRefillNone;
    return round->m_IsWarpInBoard && pb != round->m_WarpOutBoard ? kRefillNone : kRefillRound;
}

bool Board::RefillWalkActs() const { return FirstRefillCell() != kRefillNone; }

void Board::RefillLine() {
    const int first = FirstRefillCell();
    if (first == kRefillNone) return;
    if (first == kRefillRound) {
        GravityDropItemRow(nullptr);
        return;
    }
    // The line holds no circle, so its cells are distinct. Below the waiting cell every cell
    // is full: its call would only mark its line as being filled and pass the refill on
    // upstream to the next cell, unread answer and all. The marks are set as it would have
    // set them and the refill starts at the waiting cell.
    const auto below = static_cast<std::size_t>(first);
    for (std::size_t i = 0; i < below; ++i) g_FillingLine[static_cast<std::size_t>(m_RefillLine[i]->Index())] = true;
    Board* waiting = const_cast<Board*>(m_RefillLine[below]);
    waiting->FillLine(below == 0 ? nullptr : const_cast<Board*>(m_RefillLine[below - 1]), false);
    for (std::size_t i = 0; i < below; ++i) g_FillingLine[static_cast<std::size_t>(m_RefillLine[i]->Index())] = false;
}

bool Board::TakesInACircle(const Board* source) const {
    if (!SourcesLeadBackTo(source, this)) return false;
    LogDropCycle(this, "a piece taken from (" + std::to_string(source->X) + ", " + std::to_string(source->Y) +
                           ") would go round");
    return true;
}

void Board::ChangeDropDir(Board* drop) {
    Board* target = drop != nullptr ? drop : this;
    const int count = static_cast<int>(target->PossibleDrop_Dirs.size());
    if (count < 2) return;
    const DROP_DIR drawn = target->PossibleDrop_Dirs[static_cast<std::size_t>(engine::Random::Range(0, count))];
    target->SetDrop_Dir(drawn);
    const Board* drawnSide = (*target)[drawn];
    if (drawnSide == nullptr || drawnSide->IsNowItemDrop()) return;
    // The drawn side cannot deliver: the last side in list order that can is taken.
    const std::vector<DROP_DIR> dirs = target->PossibleDrop_Dirs;
    for (DROP_DIR dir : dirs) {
        const Board* side = (*target)[dir];
        if (side != nullptr && side->IsNowItemDrop()) target->SetDrop_Dir(dir);
    }
}

// ---- spawning ----

bool Board::SpawnFood(bool istop) {
    MissionManager* goals = MissionManager::Instance;
    if (goals == nullptr || !goals->CreatFoodItem(this, istop)) return false;
    if (IsItemExist()) return true;
    engine::Log::Error("Board " + CellName(this) + ": the food spawn made no piece; an ordinary piece comes instead");
    return false;
}

bool Board::StartSpawnFall() {
    if (!IsItemExist()) {
        engine::Log::Error("Board " + CellName(this) + ": the spawn made no piece");
        return false;
    }
    ItemDropAnim(true, false);
    return true;
}

bool Board::TopSpawnItem() {
    if (!m_CSD || X < 0 || X >= Stage::LineCount || Y < 0 || Y >= Stage::LineCount) return false;
    if (!m_CSD->defaultSpawnLine[static_cast<std::size_t>(X)]) return false;
    if (m_CSD->isUseGravity && m_CSD->defaultSpawnLineY && !(*m_CSD->defaultSpawnLineY)[static_cast<std::size_t>(Y)]) {
        return false;
    }
    if (isTutorialSeed && List_Seed.empty()) {
        engine::Log::Warning("Board: the tutorial's scripted colours have run out");
        isTutorialSeed = false;
    }
    if (isTutorialSeed) {
        const ColorType color = List_Seed.front();
        List_Seed.erase(List_Seed.begin());
        if (List_Seed.empty()) isTutorialSeed = false;
        GenItem(ItemType::Normal, color, 0, true, false, false);
    } else if (!SpawnFood(true)) {
        ItemManager* rules = ItemMgr ? ItemMgr.get() : ItemManager::Instance;
        // A yes counts the spawn, so later rules are asked only after the earlier said no.
        ItemType type = ItemType::Normal;
        ColorType color = ColorType::Rnd;
        if (rules != nullptr) {
            if (rules->IsCreateSpiral(this, true)) {
                type = ItemType::Spiral;
                color = ColorType::None;
            } else if (rules->IsCreateDonut(this)) {
                type = ItemType::Donut;
                color = ColorType::None;
            } else if (rules->IsCreateTimeBomb(this, true)) {
                type = ItemType::TimeBomb;
            } else if (rules->IsCreateMystery(this)) {
                type = ItemType::Mystery;
            } else if (rules->IsCreateChameleon(this)) {
                type = ItemType::Chameleon;
            } else if (rules->IsCreateKey(this, true)) {
                type = ItemType::Key;
            }
        }
        GenItem(type, color, 0, true, false, false);
    }
    return StartSpawnFall();
}

bool Board::CreatorSpawnItem(Board* top) {
    if (m_IsWarpOutBoard) {
        if (top == nullptr || !top->IsNowItemDrop()) return false;
        WarpOutItemCreate(top);
        if (!IsItemExist()) return false;
        WarpInItemDestroy(top);
        return true;
    }
    if (top == nullptr) return false;
    if (top->m_IsCreatorEmpty) return TopSpawnItem();

    // The creator kinds in the order they are asked, and what each may make besides a
    // plain piece (asked key, food, spiral, time bomb, in that order).
    struct CreatorKind {
        bool Board::*flag;
        PanelType layer;
        bool key, food, spiral, timeBomb;
    };
    static constexpr CreatorKind kKinds[] = {
        {&Board::m_IsCreatorFood, PanelType::Creator_Food, false, true, false, false},
        {&Board::m_IsCreatorSprial, PanelType::Creator_Sprial, false, false, true, false},
        {&Board::m_IsCreatorTimeBomb, PanelType::Creator_TimeBomb, false, false, false, true},
        {&Board::m_IsCreatorFoodSprial, PanelType::Creator_Food_Sprial, false, true, true, false},
        {&Board::m_IsCreatorFoodTimeBomb, PanelType::Creator_Food_TimeBomb, false, true, false, true},
        {&Board::m_IsCreatorSprialTimeBomb, PanelType::Creator_Sprial_TimeBomb, false, false, true, true},
        {&Board::m_IsCreatorKey, PanelType::Creator_Key, true, false, false, false},
        {&Board::m_IsCreatorKeyFood, PanelType::Creator_Key_Food, true, true, false, false},
        {&Board::m_IsCreatorKeyTimeBomb, PanelType::Creator_Key_TimeBomb, true, false, false, true},
    };
    const CreatorKind* kind = nullptr;
    for (const CreatorKind& k : kKinds) {
        if (top->*k.flag) {
            kind = &k;
            break;
        }
    }
    if (kind == nullptr) return false;

    ItemManager* rules = ItemMgr ? ItemMgr.get() : ItemManager::Instance;
    if (kind->key && rules != nullptr && rules->IsCreateKey(this, false)) {
        GenItem(ItemType::Key, ColorType::Rnd, 0, true, false, false);
    } else if (kind->food && SpawnFood(false)) {
        // the food piece is on the cell
    } else if (kind->spiral && rules != nullptr && rules->IsCreateSpiral(this, false)) {
        GenItem(ItemType::Spiral, ColorType::None, 0, true, false, false);
    } else if (kind->timeBomb && rules != nullptr && rules->IsCreateTimeBomb(this, false)) {
        GenItem(ItemType::TimeBomb, ColorType::Rnd, 0, true, false, false);
    } else {
        GenItem(ItemType::Normal, ColorType::Rnd, 0, true, false, false);
    }
    if (Panel* creator = top->GetPanel(kind->layer)) creator->AddAction();
    return StartSpawnFall();
}

bool Board::CreatorSpawnItem_Side(Board* side) {
    if (side != nullptr && side->m_IsCreatorEmpty) return TopSpawnItem();
    return false;
}

// ---- warps ----

void Board::WarpOutItemCreate(Board* top) {
    const Item* source = top != nullptr ? top->m_Item.get() : nullptr;
    if (source == nullptr) return;
    if (WarpInPanel* entrance = FirstMarkerOn<WarpInPanel>(top)) entrance->Shake();

    Item* copy = GenItem(source->m_ItemType, source->m_Color, source->m_Value, false, false, true);
    if (copy == nullptr) {
        engine::Log::Error("Board " + CellName(this) + ": the warp could not copy the piece; it stays on the entrance");
        return;
    }
    // The copy keeps the speed of the piece that entered the warp.
    copy->m_ItemDrop.Copy(source->m_ItemDrop);
    copy->m_WarpPassCount = source->m_WarpPassCount + 1;
    copy->transform()->SetPosition(GetBoardPos() - GetWarpDropVector());

    Ref<Board> cell = this;
    Ref<Item> arriving = copy;
    m_DropAnim = true;
    StartFall(copy, GetBoardPos() + Vector3(0.0f, 0.0f, kWarpDepth), false, false, this, [cell, arriving] {
        if (!cell || !arriving || cell->m_Item.get() != arriving.get()) return;
        cell->m_MatchingCheck = true;
        cell->m_DropAnim = false;
        arriving->transform()->SetPosition(cell->GetBoardPos());
    });
}

void Board::WarpInItemDestroy(Board* top) {
    Item* piece = top != nullptr ? top->m_Item.get() : nullptr;
    if (piece == nullptr) return;
    if (WarpOutPanel* exit = FirstMarkerOn<WarpOutPanel>(this)) exit->Shake();

    top->m_Item = nullptr;
    // Its copy on the exit is the piece now; the sinking one no longer counts.
    piece->ExcludeFromLiveCount();
    piece->transform()->SetPosition(top->GetBoardPos() + Vector3(0.0f, 0.0f, kWarpDepth));
    Ref<Item> sinking = piece;
    // The piece sinks one pitch past the entrance's downstream edge and leaves the board.
    StartFall(piece, top->GetBoardPos() + top->GetWarpDropVector(), false, false, nullptr, [sinking] {
        if (sinking) sinking->Destroy();
    });
}

// ---- falls ----

void Board::StartFall(Item* piece, Vector3 des, bool create, bool side, Board* bd, std::function<void()> onComplete) {
    // A cell receives one piece at a time: a fall into it that never got going (its piece
    // left the cell during the creation pop) must not start later on the cell's next piece.
    if (bd == this) StopCoroutine(m_FallRoutine);
    // With nothing to wait for, the fall order would end as soon as it started, having
    // started the movement on the piece; the movement is started here instead. The cell must
    // be able to run sequences, as it must for the order (a cell is never destroyed while
    // its object stays active).
    if (gameObject()->activeInHierarchy() && piece->DropAnimAtOnce(des, create, side, bd, onComplete, Drop_Dir())) {
        if (bd == this) m_FallRoutine = engine::CoHandle{};
        return;
    }
    const engine::CoHandle fall =
        StartCoroutine(piece->DropAnim(des, create, side, bd, onComplete, Drop_Dir()));
    if (bd == this) m_FallRoutine = fall;
    if (fall) return;
    // The cell could not run the fall: the piece is set on its target at once.
    piece->transform()->SetPosition(des);
    piece->m_ItemDrop.Init();
    if (onComplete) onComplete();
}

void Board::ItemDrop(Board* drop, bool side) {
    Item* piece = drop != nullptr ? drop->m_Item.get() : nullptr;
    if (piece == nullptr) return;
    m_Item = piece;
    drop->m_Item = nullptr;
    piece->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    Item* piece = m_Item.get();
    if (piece == nullptr) {
        engine::Log::Error("Board " + CellName(this) + ": a fall was asked without a piece");
        return;
    }
    m_DropAnim = true;
    Ref<Board> cell = this;
    Ref<Item> arriving = piece;
    // Only the fall of the cell's own piece completes the cell.
    StartFall(piece, GetBoardPos(), create, side, this, [cell, arriving] {
        if (!cell || !arriving || cell->m_Item.get() != arriving.get()) return;
        cell->ChangeDropDir(nullptr);
        cell->m_MatchingCheck = true;
        cell->m_DropAnim = false;
    });
}

void Board::ItemDropPause() {
    StopAllCoroutines();
    if (Item* piece = m_Item.get()) {
        piece->BonusSkip();
        piece->SetVisible(true);
        piece->transform()->SetPosition(GetBoardPos());
    }
}

// ---- diagonal falls and the landing test ----

Board* Board::SideDrop(Board* bd) {
    Board* left = bd->DropLeft();
    Board* right = bd->DropRight();
    Board* first = bd->Side_Dir == SQR_DIR::TOPLEFT ? left : right;
    Board* second = first == left ? right : left;
    auto qualifies = [bd](Board* c) {
        if (c == nullptr || !c->IsNowItemDrop()) return false;
        const bool sameLine = c->PossibleDrop_Dirs.size() == 1 && bd->PossibleDrop_Dirs.size() == 1 &&
                              c->Drop_Dir() == bd->Drop_Dir();
        return sameLine || bd->IsCheckDropLine(c);
    };
    if (qualifies(first)) return first;
    if (qualifies(second)) {
        bd->Side_Dir = bd->Side_Dir == SQR_DIR::TOPLEFT ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
        return second;
    }
    return nullptr;
}

bool Board::IsCheckDropLine(Board* side) const {
    for (const Board* source : Drops()) {
        if (source == nullptr) continue;
        const std::vector<Board*> upstream = source->Drops();
        if (std::find(upstream.begin(), upstream.end(), side) != upstream.end()) return true;
    }
    return false;
}

namespace {
// Visits the neighbours (Top, Bottom, Right, Left) that take their pieces from bd, except
// those skip names, until visit answers false; false when it did.
template <class Skip, class Visit>
bool EveryFedNeighbour(const Board* bd, Skip skip, Visit visit) {
    for (int i = 0; i < 4; ++i) {
        Board* nb = (*bd)[i];
        if (nb == nullptr || skip(nb)) continue;
        bool fed = nb->Drop() == bd;
        if (!fed && nb->PossibleDrop_Dirs.size() > 1) {
            for (DROP_DIR dir : nb->PossibleDrop_Dirs) {
                if ((*nb)[dir] == bd) {
                    fed = true;
                    break;
                }
            }
        }
        if (fed && !visit(nb)) return false;
    }
    return true;
}

// The refill skips fixed cells.
bool IsFixedCell(const Board* nb) { return nb->IsPanelFixed(); }

template <class Skip>
std::vector<Board*> FedNeighbours(const Board* bd, Skip skip) {
    std::vector<Board*> list;
    EveryFedNeighbour(bd, skip, [&list](Board* nb) {
        list.push_back(nb);
        return true;
    });
    return list;
}
}  // namespace

bool Board::CheckLastDrop() {
    if (g_LastDropDepth > kCellCount) {
        LogDropCycle(this, "the landing test follows warps without end");
        return true;
    }
    ++g_LastDropDepth;
    bool rest = true;
    if (m_IsWarpInBoard) {
        rest = CheckLastDrop(m_WarpOutBoard, nullptr);
    } else if (!IsPanelFixed()) {
        rest = EveryFedNeighbour(this, IsFixedCell, [this](Board* c) { return CheckLastDrop(c, nullptr); });
    }
    --g_LastDropDepth;
    return rest;
}

bool Board::CheckLastDrop(Board* _dropReference, Board* _firstReference) {
    (void)_firstReference;
    Board* c = _dropReference;
    if (c == nullptr) return true;
    if (!c->IsHole() && (!c->IsCondItemDrop() || c->m_ItemBrusting)) return true;
    if (c->IsNowItemEmpty()) return false;
    if (c->m_IsWarpInBoard) return c->CheckLastDrop();
    return true;
}

std::vector<Board*> Board::DropReference() const {
    if (IsPanelFixed()) return {};
    return FedNeighbours(this, IsFixedCell);
}

std::vector<Board*> Board::GravityReference() const {
    return FedNeighbours(this, [](const Board* nb) { return nb->m_IsCreatorEmpty; });
}
