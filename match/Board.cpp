/*
 * Keeps one cell of the match board: its piece, its stack of panel layers, its drop directions and
 * its warp links. Init must come first, as it empties the cell and reads the directions; GenPanel,
 * GenSpecialPanel and GenItem then fill it. Ordinary layers live in the cell's m_ListPanel, while
 * belts, warps, food exits and bear starts are kept in static lists shared by the whole board.
 * Changes to layers or directions call TopologyChanged, because neighbours are cached per topology
 * epoch.
 */
#include "match/Board.h"

#include <algorithm>

#include "match/MatchDefine.h"
#include "match/MatchManager.h"
#include "pieces/BottleCagePanel.h"
#include "pieces/ConveyerBeltPanel.h"
#include "pieces/FoodArvPanel.h"
#include "pieces/Item.h"
#include "pieces/ItemManager.h"
#include "pieces/PanelManager.h"
#include "pieces/RingPanel.h"
#include "pieces/StelePanel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "shell/stage/ObjectPool.h"

using engine::Ref;
using engine::Vector3;

namespace {
const int kBoardReset = engine::StaticResets::Register("Board", [] { Board::ResetStatics(); });

constexpr float kPitch = MatchDefine::BoardWidth;
// Half the pitch: the distance from a cell's centre to its edge.
constexpr float kHalfPitch = kPitch * 0.5f;

std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Accepts null. Without a pool the object is only hidden, so it can still be reached through other
// references.
void RestoreToPool(engine::GameObject* obj) {
    if (obj == nullptr) return;
    if (ObjectPool::Instance != nullptr) {
        ObjectPool::Instance->Restore(obj);
    } else {
        obj->SetActive(false);
    }
}

// Returns the objects that still exist and then empties the list, so entries whose object is gone
// are dropped too.
template <class T>
void RestoreAll(std::vector<Ref<T>>& list) {
    for (Ref<T>& entry : list) {
        if (T* panel = entry.get()) RestoreToPool(panel->gameObject());
    }
    list.clear();
}

}  // namespace

// The managers may not exist yet when a cell wakes; methods below therefore fall back to the
// static Instance when these Refs are null.
void Board::Awake() {
    (void)kBoardReset;
    MatchMgr = MatchManager::Instance;
    ItemMgr = ItemManager::Instance;
    TopologyChanged();
}

// ---- position and neighbours ----

Vector3 Board::GetBoardPos() const { return transform()->position(); }

// Kinds above zero get a hundredth of their number, so kind 5 lies at 0.05. Zero and negative
// kinds are shifted by half a unit: 0 gives -0.5 and -3 gives -0.53.
float Board::PanelDepth(PanelType type) {
    const float t = static_cast<float>(static_cast<int>(type));
    return t > 0.0f ? t / 100.0f : t / 100.0f - 0.5f;
}

// Reads the 3 by 3 block around the cell row by row, the cell itself being entry 4. The upper
// right neighbour (dx 1, dy -1) lands at 0 * 3 + 2 = 2. Without a manager the entries become null.
void Board::FillNeighborCache() const {
    const MatchManager* mm = MatchMgr.get();
    if (mm == nullptr) mm = MatchManager::Instance;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            m_NeighborCache[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)] =
                mm != nullptr ? mm->GetBoard(X + dx, Y + dy) : nullptr;
        }
    }
    // The stamp is written after the entries are filled and tells which epoch they belong to, so
    // entries from an earlier topology can be recognised as stale.
    m_NeighborEpoch = s_TopologyEpoch;
}

// Rows count downwards, so the cell above has the smaller Y; Init places the cells by the same
// rule.
Board* Board::Top() const { return Neighbor(0, -1); }
Board* Board::Bottom() const { return Neighbor(0, 1); }
Board* Board::Right() const { return Neighbor(1, 0); }
Board* Board::Left() const { return Neighbor(-1, 0); }
Board* Board::TopLeft() const { return Neighbor(-1, -1); }
Board* Board::TopRight() const { return Neighbor(1, -1); }
Board* Board::BottomLeft() const { return Neighbor(-1, 1); }
Board* Board::BottomRight() const { return Neighbor(1, 1); }

// ---- drop directions ----

DROP_DIR Board::Drop_Dir() const {
    // List serves as the answer for no direction, for example when the cell has an empty direction
    // list and the index is 0.
    if (SeleteDropIndex < 0 || SeleteDropIndex >= static_cast<int>(PossibleDrop_Dirs.size())) return DROP_DIR::List;
    return PossibleDrop_Dirs[static_cast<std::size_t>(SeleteDropIndex)];
}

// Only a direction the cell already has can be chosen. An unknown one is logged and the current
// choice stays.
void Board::SetDrop_Dir(DROP_DIR dir) {
    auto found = std::find(PossibleDrop_Dirs.begin(), PossibleDrop_Dirs.end(), dir);
    if (found == PossibleDrop_Dirs.end()) {
        engine::Log::Error("Board " + CellName(X, Y) + ": drop direction " + std::string(engine::EnumName(dir)) +
                           " is not one of the cell's");
        return;
    }
    const int index = static_cast<int>(found - PossibleDrop_Dirs.begin());
    // The sources of the cells fed through a hole follow the hole's direction.
    if (index != SeleteDropIndex && IsHole()) TopologyChanged();
    SeleteDropIndex = index;
}

// Entries keep the order of PossibleDrop_Dirs and may be null, so a place in this list is also a
// valid SeleteDropIndex.
std::vector<Board*> Board::Drops() const {
    std::vector<Board*> drops;
    drops.reserve(PossibleDrop_Dirs.size());
    for (DROP_DIR dir : PossibleDrop_Dirs) drops.push_back((*this)[dir]);
    return drops;
}

Board* Board::Drop() const { return (*this)[Drop_Dir()]; }

// A warp exit is fed by its entrance cell instead of a neighbour. The result is null if no
// entrance was found for it.
Board* Board::RealDrop() const { return m_IsWarpOutBoard ? m_WarpInBoard : Drop(); }

// Gives the cell beside the feeder, as seen with the board turned until the feeder is on top. With
// L, a quarter turn clockwise brings the feeder's lower neighbour to the left, hence Bottom for
// left.
Board* Board::DropSide(bool left) const {
    const Board* drop = Drop();
    if (drop == nullptr) return nullptr;
    // Looking along the fall: from above, left is the feeder's left; from below, its right.
    switch (Drop_Dir()) {
        case DROP_DIR::U: return left ? drop->Left() : drop->Right();
        case DROP_DIR::D: return left ? drop->Right() : drop->Left();
        case DROP_DIR::L: return left ? drop->Bottom() : drop->Top();
        case DROP_DIR::R: return left ? drop->Top() : drop->Bottom();
        default: return nullptr;
    }
}

Board* Board::DropLeft() const { return DropSide(true); }
Board* Board::DropRight() const { return DropSide(false); }

// Unit vector from the cell towards its feeder, against the fall. GenItem multiplies it by the
// pitch to start a new piece one cell upstream; without a direction it points up.
Vector3 Board::GetDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::D: return {0.0f, -1.0f, 0.0f};
        case DROP_DIR::L: return {-1.0f, 0.0f, 0.0f};
        case DROP_DIR::R: return {1.0f, 0.0f, 0.0f};
        default: return {0.0f, 1.0f, 0.0f};
    }
}

// Points the other way from GetDropVector, along the fall, and is already a full pitch long, with
// a small z offset. The default is the exception: a plain unit vector upwards.
Vector3 Board::GetWarpDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::U: return {0.0f, -kPitch, 0.02f};
        case DROP_DIR::D: return {0.0f, kPitch, 0.02f};
        case DROP_DIR::L: return {kPitch, 0.0f, 0.02f};
        case DROP_DIR::R: return {-kPitch, 0.0f, 0.02f};
        default: return {0.0f, 1.0f, 0.0f};
    }
}

// ---- state predicates ----

bool Board::IsItemSwitch() const { return m_Item && m_Item->Switch; }
// The piece predicates test m_Item first, so a cell without a piece answers false.
bool Board::IsItemBrust() const { return m_Item && m_Item->m_Brust; }
bool Board::IsItemArountBrust() const { return m_Item && m_Item->ArountBrust; }
bool Board::IsItemHaveNextItem() const { return m_Item && m_Item->HaveNextItem; }

bool Board::IsPanelItemSwitch() const { return EveryPanel(m_ListPanel, [](const Panel& p) { return p.ItemSwitch; }); }
bool Board::IsPanelItemBrust() const { return EveryPanel(m_ListPanel, [](const Panel& p) { return p.ItemBrust; }); }
bool Board::IsPanelAllBrust() const { return EveryPanel(m_ListPanel, [](const Panel& p) { return p.PanelBrust; }); }
bool Board::IsPanelDestory() const { return EveryPanel(m_ListPanel, [](const Panel& p) { return p.PanelDestroy; }); }
bool Board::IsPanelArountBrust() const { return SomePanel(m_ListPanel, [](const Panel& p) { return p.ArountBrust; }); }
bool Board::IsPanelTogetherMission() const {
    return SomePanel(m_ListPanel, [](const Panel& p) { return p.TogetherMission; });
}
// A cage is a layer that allows a piece on the cell but keeps it from dropping.
bool Board::IsPanelCage() const { return SomePanel(m_ListPanel, [](const Panel& p) { return p.ItemExist && !p.ItemDrop; }); }
// True if some layer neither takes part in the mission together with others nor can be destroyed.
bool Board::IsPanelNeverMission() const {
    return SomePanel(m_ListPanel, [](const Panel& p) { return !p.TogetherMission && !p.PanelDestroy; });
}
// Looks at the top layer alone, which is the last in the list, whereas IsPanelAllBrust and
// IsPanelDestory ask the whole stack. An empty stack answers false.
bool Board::IsPanelBrustDestroy() const {
    const Panel* top = m_ListPanel.empty() ? nullptr : m_ListPanel.back().get();
    return top != nullptr && top->PanelBrust && top->PanelDestroy;
}
bool Board::IsNowPanelBrust() const {
    const Panel* top = m_ListPanel.empty() ? nullptr : m_ListPanel.back().get();
    return top != nullptr && top->PanelBrust;
}
// The m_ItemBrusting test leaves out a piece whose burst is already running, so it is not offered
// for a second one.
bool Board::IsNowItemBrust() const { return IsItemExist() && IsPanelItemBrust() && IsItemBrust() && !m_ItemBrusting; }
bool Board::IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !m_PanelBrusting; }
bool Board::IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
bool Board::IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
// Either the piece or the top layer is enough, each only while its own burst is not running.
bool Board::IsNowBoardBrust() const { return IsNowItemBrust() || (IsPanelBrustDestroy() && !m_PanelBrusting); }
bool Board::isCreator() const {
    return m_IsCreatorEmpty || m_IsCreatorFood || m_IsCreatorSprial || m_IsCreatorTimeBomb || m_IsCreatorFoodSprial ||
           m_IsCreatorFoodTimeBomb || m_IsCreatorSprialTimeBomb || m_IsCreatorKey || m_IsCreatorKeyFood ||
           m_IsCreatorKeyTimeBomb;
}

// ---- life cycle ----

void Board::Init(int x, int y, const std::shared_ptr<Stage>& stage) {
    // Fits a cell that has served before: the old piece, layers, warp links and marks are all
    // removed. Layers and pieces must be generated after this call, or it would take them away
    // again.
    TopologyChanged();
    X = x;
    Y = y;
    m_CSD = stage;
    // A negative index turns into a huge unsigned one here and so fails the range test below.
    const std::size_t index = static_cast<std::size_t>(Index());
    if (stage && index < stage->DropDirs.size()) {
        PossibleDrop_Dirs = stage->DropDirs[index];
    } else {
        engine::Log::Error("Board " + CellName(x, y) + ": the stage gives no drop directions; using U");
        PossibleDrop_Dirs = {DROP_DIR::U};
    }
    SeleteDropIndex = 0;
    // List is a marker among the directions, not a side to take pieces from. {U, List, L} becomes
    // {U, L} with isListDrop true.
    const auto listMarks = std::erase(PossibleDrop_Dirs, DROP_DIR::List);
    isListDrop = listMarks > 0;
    if (PossibleDrop_Dirs.empty()) {
        engine::Log::Warning("Board " + CellName(x, y) + ": the cell has no drop direction");
    }
    // Y is negated because rows count downwards while the scene's y axis points up: cell (2, 3)
    // lies at 2 pitches right and 3 pitches down.
    transform()->localPosition = {kPitch * static_cast<float>(x), -kPitch * static_cast<float>(y), 0.0f};
    m_ItemBrusting = false;
    m_PanelBrusting = false;
    m_DropAnim = false;
    m_SideDrop = false;
    m_DropCycleLogged = false;
    m_PanelBrusting_Ctn = 0;
    ItemDestroy();
    PanelDestroy();
    m_FoodArrive = nullptr;
    m_WarpOutBoard = nullptr;
    m_WarpInBoard = nullptr;
    m_IsWarpOutBoard = false;
    m_IsWarpInBoard = false;
    m_IsCreatorEmpty = m_IsCreatorFood = m_IsCreatorSprial = m_IsCreatorTimeBomb = false;
    m_IsCreatorFoodSprial = m_IsCreatorFoodTimeBomb = m_IsCreatorSprialTimeBomb = false;
    m_IsCreatorKey = m_IsCreatorKeyFood = m_IsCreatorKeyTimeBomb = false;
    m_IsConveyerBeltBoard = false;
    m_IsCakeBoard = false;
    m_IsJamBoard = false;
    m_IsRingBoard = false;
    StopAllCoroutines();
    // An even draw for the first diagonal side, so cells do not all favour the same one.
    Side_Dir = engine::Random::Range(0, 2) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

// Only the references are dropped. The ring and bottle objects are also layers in a cell's
// m_ListPanel, and PanelDestroy returns them from there.
void Board::AddMgrVarClear() {
    m_ListMagicColorBoard.clear();
    m_ListBottlePanel.clear();
    m_ListRingPanel.clear();
}

// These markers are in no cell's m_ListPanel, so PanelDestroy does not reach them and their
// objects must be returned from the static lists here.
void Board::SpecialPanelDestory() {
    m_WarpCount = 0;
    RestoreAll(m_ListWarpPanel);
    RestoreAll(m_ListFoodArvPanel);
    RestoreAll(m_ListBearStartPanel);
    RestoreAll(m_ListConveyerBeltPanel);
}

// Forgets the shared state without returning objects to the pool, unlike SpecialPanelDestory.
void Board::ResetStatics() {
    AddMgrVarClear();
    m_WarpCount = 0;
    m_ListWarpPanel.clear();
    m_ListFoodArvPanel.clear();
    m_ListBearStartPanel.clear();
    m_ListConveyerBeltPanel.clear();
    isTutorialSeed = false;
    List_Seed.clear();
}

// ---- layer stack ----

bool Board::HidesDefaultPanel(PanelType type) const {
    return std::find(HideDefaultPanel.begin(), HideDefaultPanel.end(), type) != HideDefaultPanel.end();
}

// Creates and places a panel but enters it in no list, which is left to the caller. The answer is
// null if the factory, the object or its Panel component is lacking; an object without the
// component goes back first.
Panel* Board::MakePanel(PanelType type, int def, int val, const std::string& addInfo) {
    if (PanelManager::Instance == nullptr) {
        engine::Log::Error("Board " + CellName(X, Y) + ": no panel factory");
        return nullptr;
    }
    engine::GameObject* go = PanelManager::Instance->CreatePanel(type, transform());
    if (go == nullptr) return nullptr;
    Panel* panel = go->GetComponent<Panel>();
    if (panel == nullptr) {
        engine::Log::Error("Board: the template of panel kind " + std::string(engine::EnumName(type)) +
                           " carries no panel");
        RestoreToPool(go);
        return nullptr;
    }
    go->transform()->SetPosition(GetBoardPos() + Vector3(0.0f, 0.0f, PanelDepth(type)));
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

// The background stays outside m_ListPanel, so the layer predicates do not count it. If creation
// fails, the former background remains.
void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    if (Panel* panel = MakePanel(type, def, val, addInfo)) m_DefaultPanel = panel;
}

// Adds a layer on top of the stack. Cells that share an object look it up on its anchor cell, so
// the anchor's layer must have been generated before theirs. Kinds that other code searches for
// also set a flag on the cell or join a static list.
void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    TopologyChanged();
    if (HidesDefaultPanel(type) && m_DefaultPanel) m_DefaultPanel->SetVisible(false);

    // A 2 by 2 tree is one object on its top-left cell, shared by the three others.
    if (type == PanelType::GlimmetTree_D || type == PanelType::GlimmetTree_C || type == PanelType::GlimmetTree_B) {
        // Each part looks back to the top-left cell: D is diagonally below it, C directly below it
        // and B to its right.
        const Board* anchor = type == PanelType::GlimmetTree_D ? TopLeft() : type == PanelType::GlimmetTree_C ? Top() : Left();
        Panel* tree = anchor != nullptr ? anchor->GetPanel(PanelType::GlimmetTree_A) : nullptr;
        if (tree != nullptr) {
            m_ListPanel.emplace_back(tree);
        } else {
            engine::Log::Error("Board " + CellName(X, Y) + ": " + std::string(engine::EnumName(type)) +
                               " without the tree's top-left part");
        }
        return;
    }
    // A stele's other cells share the object of its anchor cell (index val).
    if (type == PanelType::Stele && val != Index()) {
        // With val 12, cell 12 falls through and creates the stele, while cell 13 takes the object
        // from cell 12. A val outside the board finds no anchor and is logged.
        const MatchManager* mm = MatchMgr ? MatchMgr.get() : MatchManager::Instance;
        const Board* anchor =
            mm != nullptr && val >= 0 && val < static_cast<int>(mm->m_ListBoard.size()) ? mm->m_ListBoard[static_cast<std::size_t>(val)] : nullptr;
        Panel* stele = anchor != nullptr ? anchor->GetPanel(PanelType::Stele) : nullptr;
        if (stele != nullptr) {
            m_ListPanel.emplace_back(stele);
        } else {
            engine::Log::Error("Board " + CellName(X, Y) + ": stele part without its anchor cell " + std::to_string(val));
        }
        return;
    }

    Panel* panel = MakePanel(type, def, val, addInfo);
    if (panel == nullptr) return;
    m_ListPanel.emplace_back(panel);
    switch (type) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: m_IsCakeBoard = true; break;
        case PanelType::MagicColor: m_ListMagicColorBoard.push_back(this); break;
        case PanelType::Ring:
            m_IsRingBoard = true;
            if (auto* ring = dynamic_cast<RingPanel*>(panel)) m_ListRingPanel.emplace_back(ring);
            break;
        case PanelType::Jam: m_IsJamBoard = true; break;
        case PanelType::Stele:
            // Reached only on the anchor cell, as the other cells of the stele returned above; def
            // is read as the stele's type.
            if (auto* stele = dynamic_cast<StelePanel*>(panel)) stele->SetSteleBoards(static_cast<SteleType>(def));
            break;
        case PanelType::Creator_Empty: m_IsCreatorEmpty = true; break;
        case PanelType::Creator_Food: m_IsCreatorFood = true; break;
        case PanelType::Creator_Sprial: m_IsCreatorSprial = true; break;
        case PanelType::Creator_TimeBomb: m_IsCreatorTimeBomb = true; break;
        case PanelType::Creator_Food_Sprial: m_IsCreatorFoodSprial = true; break;
        case PanelType::Creator_Food_TimeBomb: m_IsCreatorFoodTimeBomb = true; break;
        case PanelType::Creator_Sprial_TimeBomb: m_IsCreatorSprialTimeBomb = true; break;
        case PanelType::Creator_Key: m_IsCreatorKey = true; break;
        case PanelType::Creator_Key_Food: m_IsCreatorKeyFood = true; break;
        case PanelType::Creator_Key_TimeBomb: m_IsCreatorKeyTimeBomb = true; break;
        case PanelType::Bottle_Cage:
            if (auto* bottle = dynamic_cast<BottleCagePanel*>(panel)) m_ListBottlePanel.emplace_back(bottle);
            break;
        default: break;
    }
}

// Searches the stage data, not the live layers, so a warp can be linked before its partner's
// marker exists. Entry i of the stage's panels belongs to cell i of the board, and the first match
// wins if a number occurs twice.
Board* Board::FirstCellWithStageEntry(PanelType type, int val) const {
    const MatchManager* mm = MatchMgr ? MatchMgr.get() : MatchManager::Instance;
    if (!m_CSD || mm == nullptr) return nullptr;
    for (std::size_t i = 0; i < m_CSD->panels.size() && i < mm->m_ListBoard.size(); ++i) {
        for (const PanelData& entry : m_CSD->panels[i].listinfo) {
            if (entry.paneltype == type && entry.value == val) return mm->m_ListBoard[i];
        }
    }
    return nullptr;
}

// Adds a board marker, which goes into a static list instead of the layer stack. Init must have
// set the drop directions, because the position and rotation of most markers follow Drop_Dir.
void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    TopologyChanged();
    switch (type) {
        case PanelType::ConveyerBelt:
        case PanelType::JellyBearStart:
        case PanelType::FoodArrive:
        case PanelType::Warp_Out:
        case PanelType::Warp_In: break;
        // Other kinds are refused before anything is created, so no object has to be given back.
        default: engine::Log::Error("특수한 패널 추가 .. " + std::string(engine::EnumName(type))); return;
    }
    Panel* marker = MakePanel(type, def, val, addInfo);
    if (marker == nullptr) return;
    engine::Transform* t = marker->transform();
    switch (type) {
        case PanelType::ConveyerBelt: {
            auto* belt = dynamic_cast<ConveyerBeltPanel*>(marker);
            if (belt == nullptr || !belt->m_ConveyerBeltInfo) {
                // A segment whose data does not read is left out (its panel logged why).
                RestoreToPool(marker->gameObject());
                return;
            }
            // Belts lie at a fixed depth of 0.23, replacing the one MakePanel derived from the
            // kind.
            t->SetPosition(GetBoardPos() + Vector3(0.0f, 0.0f, 0.23f));
            m_ListConveyerBeltPanel.emplace_back(belt);
            m_IsConveyerBeltBoard = true;
            break;
        }
        case PanelType::JellyBearStart:
            // The negative offsets pull the marker 0.08 inwards from the cell's edge: with U it
            // sits at y = -(kHalfPitch - 0.08).
            t->localPosition = GetDropPanelPostion(type, false, -0.08f, -0.08f);
            SetDropRotation(t);
            m_ListBearStartPanel.emplace_back(marker);
            break;
        case PanelType::FoodArrive:
            t->localPosition = GetDropPanelPostion(type, false, 0.0f, 0.0f);
            SetDropRotation(t);
            if (auto* food = dynamic_cast<FoodArvPanel*>(marker)) {
                m_ListFoodArvPanel.emplace_back(food);
                m_FoodArrive = food;
            }
            break;
        case PanelType::Warp_Out: {
            // The exit marker sits on the exit's upstream edge.
            const Vector3 edge = GetDropPanelPostion(type, false, 0.0f, 0.0f);
            // Changing the signs of x and y mirrors the point across the cell's centre: with U it
            // moves from the lower edge to the upper one. The depth is kept.
            t->localPosition = {-edge.x, -edge.y, edge.z};
            SetDropRotation(t);
            m_ListWarpPanel.emplace_back(marker);
            m_IsWarpOutBoard = true;
            // val is the number that pairs warps: an exit with 2 is linked to the cell whose stage
            // entry is a Warp_In with 2. Without such an entry the link is null.
            m_WarpInBoard = FirstCellWithStageEntry(PanelType::Warp_In, val);
            break;
        }
        case PanelType::Warp_In:
            t->localPosition = GetDropPanelPostion(type, false, 0.0f, 0.0f);
            SetDropRotation(t);
            m_ListWarpPanel.emplace_back(marker);
            m_IsWarpInBoard = true;
            m_WarpOutBoard = FirstCellWithStageEntry(PanelType::Warp_Out, val);
            // Counted at entrances only, so a pair of entrance and exit adds one.
            m_WarpCount += 1;
            break;
        default: break;
    }
}

// Searches from the bottom of the stack, so the lowest layer of the kind is returned if there are
// several. Entries whose panel is gone are passed over.
Panel* Board::GetPanel(PanelType type) const {
    for (const Ref<Panel>& entry : m_ListPanel) {
        Panel* panel = entry.get();
        if (panel != nullptr && panel->m_PanelType == type) return panel;
    }
    return nullptr;
}

// Belt segments are not in the cell's own stack, so the shared list is searched for the one that
// names this cell as its owner.
ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
    for (const Ref<ConveyerBeltPanel>& entry : m_ListConveyerBeltPanel) {
        ConveyerBeltPanel* belt = entry.get();
        if (belt != nullptr && belt->m_Board.get() == this) return belt;
    }
    return nullptr;
}

// Clears the background and the whole stack. Markers from GenSpecialPanel stay, as they belong to
// the static lists.
void Board::PanelDestroy() {
    TopologyChanged();
    if (Panel* background = m_DefaultPanel.get()) RestoreToPool(background->gameObject());
    m_DefaultPanel = nullptr;
    // A layer shared by several cells goes back once per cell, which is harmless.
    for (Ref<Panel>& entry : m_ListPanel) {
        if (Panel* panel = entry.get()) RestoreToPool(panel->gameObject());
    }
    m_ListPanel.clear();
}

// If the cell has no such layer, null is passed on, which the overload below accepts.
void Board::PanelDestroy(PanelType type) { PanelDestroy(GetPanel(type)); }

// Removes one layer if it is on this cell. A null or foreign panel matches no entry and nothing is
// returned to the pool, but the background is still brought up to date.
void Board::PanelDestroy(Panel* panel) {
    TopologyChanged();
    auto found = std::find_if(m_ListPanel.begin(), m_ListPanel.end(),
                              [panel](const Ref<Panel>& entry) { return panel != nullptr && entry.get() == panel; });
    if (found != m_ListPanel.end()) {
        RestoreToPool(panel->gameObject());
        m_ListPanel.erase(found);
    }
    // The background comes back only when no remaining layer hides it. If two hiding layers are
    // stacked, removing one leaves it hidden.
    const bool covered = SomePanel(m_ListPanel, [this](const Panel& p) { return HidesDefaultPanel(p.m_PanelType); });
    if (!covered && m_DefaultPanel) m_DefaultPanel->SetVisible(true);
}

// The unrotated picture suits a fall from above (U); the other directions turn it about z, for
// example 90 degrees for L. Without a direction the rotation stays as it was.
void Board::SetDropRotation(engine::Transform* trans) const {
    if (trans == nullptr) return;
    switch (Drop_Dir()) {
        case DROP_DIR::U: trans->localEulerAngles.z = 0.0f; break;
        case DROP_DIR::D: trans->localEulerAngles.z = 180.0f; break;
        case DROP_DIR::L: trans->localEulerAngles.z = 90.0f; break;
        case DROP_DIR::R: trans->localEulerAngles.z = -90.0f; break;
        default: break;
    }
}

// Gives a local position on the edge the pieces leave by: with U they come from above, so it is
// (0, -kHalfPitch) before offsets. rotate flips it to the feeding edge. offsetY counts for U and
// D, offsetX for L and R, and a positive value moves outwards.
Vector3 Board::GetDropPanelPostion(PanelType type, bool rotate, float offsetX, float offsetY) const {
    const float z = PanelDepth(type);
    const float sign = rotate ? -1.0f : 1.0f;
    switch (Drop_Dir()) {
        case DROP_DIR::U: return {0.0f, -sign * (kHalfPitch + offsetY), z};
        case DROP_DIR::D: return {0.0f, sign * (kHalfPitch + offsetY), z};
        case DROP_DIR::L: return {sign * (kHalfPitch + offsetX), 0.0f, z};
        case DROP_DIR::R: return {-sign * (kHalfPitch + offsetX), 0.0f, z};
        default: return Vector3::zero();
    }
}

// ---- pieces ----

Item* Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
    // Replaces the cell's piece. None returns before the old piece is touched, but a failure in
    // the factory comes after its removal and leaves the cell empty.
    if (type == ItemType::None) return nullptr;
    if (Item* old = m_Item.get()) {
        // A plain piece replacing a jelly bear, or a special one replacing a time bomb, is
        // the goal's own doing; the replaced piece is not credited.
        const bool credited = !(type == ItemType::Normal && old->m_ItemType == ItemType::JellyBear) &&
                              !(type != ItemType::Normal && old->m_ItemType == ItemType::TimeBomb);
        // Credit has to be given before ItemDestroy removes the piece. A Line_X over a time bomb
        // gives none, while a plain piece over a time bomb does.
        if (credited) old->MissionApply();
        ItemDestroy();
    }
    ItemManager* factory = ItemMgr ? ItemMgr.get() : ItemManager::Instance;
    engine::GameObject* go = factory != nullptr ? factory->CreateItem(type) : nullptr;
    Item* item = go != nullptr ? go->GetComponent<Item>() : nullptr;
    if (item == nullptr) {
        if (go != nullptr) {
            engine::Log::Error("Board: the template of piece kind " + std::string(engine::EnumName(type)) +
                               " carries no piece");
            RestoreToPool(go);
        } else if (factory == nullptr) {
            engine::Log::Error("Board " + CellName(X, Y) + ": no piece factory");
        }
        return nullptr;
    }
    m_Item = item;
    // The cell already holds the piece at this point, so code run from Init that asks the cell
    // finds the new one.
    item->Init(this, type, color, val, copy);
    if (falling) {
        // Starts one cell towards the feeder, for U directly above, at 0.3 of its size.
        // m_CreateAnim marks the piece until the 0.13 s growth ends.
        item->transform()->SetPosition(GetBoardPos() + GetDropVector() * kPitch);
        item->m_CreateAnim = true;
        item->transform()->localScale = {0.3f, 0.3f, 0.3f};
        // The callback runs later, when the piece or the cell may be gone, so it holds Refs and
        // tests them instead of using raw pointers.
        Ref<Item> made = item;
        Ref<Board> cell = this;
        engine::Tween::DOScale(*item->transform(), 1.0f, 0.13f).OnComplete([made, cell] {
            if (made) made->m_CreateAnim = false;
            // The cell may hold another piece by then; the flag is cleared on that one as well.
            if (cell && cell->m_Item) cell->m_Item->m_CreateAnim = false;
        });
    } else {
        item->transform()->SetPosition(GetBoardPos());
    }
    if (score) {
        MatchManager* mm = MatchMgr ? MatchMgr.get() : MatchManager::Instance;
        if (mm != nullptr) mm->ScoreTextShow(item->CreateScore, this, color);
    }
    return item;
}

// Makes a loose piece at the cell's position. m_Item is not changed, so the cell keeps its own
// piece and the caller has to look after the returned one. The answer is null for None or when
// creation fails.
Item* Board::CreateItem(ItemType type, ColorType color) {
    ItemManager* factory = ItemMgr ? ItemMgr.get() : ItemManager::Instance;
    engine::GameObject* go = factory != nullptr && type != ItemType::None ? factory->CreateItem(type) : nullptr;
    Item* item = go != nullptr ? go->GetComponent<Item>() : nullptr;
    if (item == nullptr) {
        if (go != nullptr) RestoreToPool(go);
        return nullptr;
    }
    item->Init(this, type, color, 0, false);
    // A free piece only flies: it must not count as one more piece of its kind on the board.
    item->ExcludeFromLiveCount();
    item->transform()->SetPosition(GetBoardPos());
    return item;
}

// Works on an empty cell too. With the piece gone nothing is falling here, so m_DropAnim is
// cleared as well.
void Board::ItemDestroy() {
    if (Item* item = m_Item.get()) item->Destroy();
    m_Item = nullptr;
    m_DropAnim = false;
}

// Turns the cell's mystery piece into something drawn by weight from the stage's row of the table.
// The draw yields an outcome number, and the switch below builds the matching piece, layer or
// both.
void Board::MysteryChange(ColorType color) {
    const ItemManager* tables = ItemMgr ? ItemMgr.get() : ItemManager::Instance;
    const MysteryData* data = tables != nullptr && tables->m_MysteryData ? &*tables->m_MysteryData : nullptr;
    const std::size_t row = m_CSD ? static_cast<std::size_t>(m_CSD->Mystery_SettingType) : 0;
    // -1 stands for no outcome and ends in the default branch below as a plain piece, so a missing
    // table row still replaces the mystery piece.
    int outcome = -1;
    if (data == nullptr || row >= data->List_Prob.size() || row >= data->total.size() ||
        row >= data->totalonlyItem.size()) {
        engine::Log::Error("Board " + CellName(X, Y) + ": no mystery table row; the mystery piece turns plain");
    } else {
        // On a belt only the outcomes that are a bare piece may come.
        auto barePiece = [](int o) { return o <= 4 || o == 16 || o == 17 || o == 18 || o == 20; };
        const std::vector<std::int32_t>& weights = data->List_Prob[row];
        // The total must equal the sum of the weights that can be drawn, so a belt cell uses its
        // own total. With weights 50, 30, 20 and a total of 100, r = 65 passes the sum 50 and
        // falls under 80, giving outcome 1.
        const int total = m_IsConveyerBeltBoard ? data->totalonlyItem[row] : data->total[row];
        const int r = engine::Random::Range(0, total);
        int sum = 0;
        const int count = std::min(static_cast<int>(weights.size()), MysteryData::ColumnCount);
        for (int o = 0; o < count; ++o) {
            // Skipped outcomes must not add their weight, because the total for belts is a
            // separate one.
            if (m_IsConveyerBeltBoard && !barePiece(o)) continue;
            sum += weights[static_cast<std::size_t>(o)];
            if (r < sum) {
                outcome = o;
                break;
            }
        }
    }

    // The new piece appears at rest on the cell, without score. GenItem removes the mystery piece
    // on the way.
    auto piece = [this](ItemType type, ColorType c) { GenItem(type, c, 0, false, false, false); };
    // Outcomes 0-4 and their caged twins 5-9 make the same pieces.
    auto plainOutcome = [&](int o) {
        switch (o) {
            case 1: piece(engine::Random::Range(0, 2) == 0 ? ItemType::Line_X : ItemType::Line_Y, color); break;
            case 2: piece(ItemType::Bomb, color); break;
            case 3: piece(ItemType::Line_X, color); break;
            case 4: piece(ItemType::Rainbow, ColorType::None); break;
            default: piece(ItemType::Normal, color); break;
        }
    };
    switch (static_cast<MysteryItemType>(outcome)) {
        case MysteryItemType::Normal:
        case MysteryItemType::Line:
        case MysteryItemType::Bomb:
        case MysteryItemType::XLine:
        case MysteryItemType::Rainbow: plainOutcome(outcome); break;
        case MysteryItemType::Normal_Ice:
        case MysteryItemType::Line_Ice:
        case MysteryItemType::Bomb_Ice:
        case MysteryItemType::XLine_Ice:
        case MysteryItemType::Rainbow_Ice:
            // Taking off 5 maps the caged outcome to its bare twin, so 7 becomes 2, a bomb. The
            // cage is then laid over the new piece.
            plainOutcome(outcome - 5);
            GenPanel(PanelType::Ice_Cage, 1, 0, "");
            break;
        case MysteryItemType::Bread1:
        case MysteryItemType::Bread2:
        case MysteryItemType::Bread3:
        case MysteryItemType::Bread4:
        case MysteryItemType::Bread5:
            // A block takes the place of the piece, so the cell is emptied directly and GenItem,
            // with its mission credit, is not involved.
            ItemDestroy();
            // The bread's def counts from 1: Bread1 gives 1 and Bread3 gives 3.
            GenPanel(PanelType::Bread_Block, outcome - static_cast<int>(MysteryItemType::Bread1) + 1, 0, "");
            break;
        case MysteryItemType::IceCream:
            ItemDestroy();
            GenPanel(PanelType::IceCream_Block, 1, 0, "");
            break;
        case MysteryItemType::JellyBear: piece(ItemType::JellyBear, color); break;
        case MysteryItemType::Spiral: piece(ItemType::Spiral, ColorType::None); break;
        case MysteryItemType::TimeBomb: piece(ItemType::TimeBomb, color); break;
        case MysteryItemType::Normal_Lolly:
            piece(ItemType::Normal, color);
            GenPanel(PanelType::Lolly_Cage, 1, 0, "");
            break;
        case MysteryItemType::Chameleon: piece(ItemType::Chameleon, color); break;
        default: piece(ItemType::Normal, color); break;
    }
}

// ---- areas ----

std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) const {
    // The cell itself comes first and counts towards rimit: 3 gives this cell and up to two more.
    // With 0 or less the walk goes on until there is no next cell.
    std::vector<Board*> list;
    Board* cell = const_cast<Board*>(this);
    list.push_back(cell);
    while (rimit <= 0 || static_cast<int>(list.size()) < rimit) {
        cell = (*cell)[dir];
        if (cell == nullptr) break;
        list.push_back(cell);
    }
    return list;
}

// Collects a rectangle row by row, with both corners included. Positions without a cell are left
// out, so the list can be shorter near the edge and a place in it does not tell the position.
std::vector<Board*> Board::AreaOf(int left, int top, int right, int bottom, bool onlyboundary) const {
    std::vector<Board*> list;
    const MatchManager* mm = MatchMgr ? MatchMgr.get() : MatchManager::Instance;
    if (mm == nullptr) return list;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Skips a cell only if it touches none of the four sides, so a rectangle one or two
            // cells wide is kept whole.
            if (onlyboundary && y != top && y != bottom && x != left && x != right) continue;
            if (Board* cell = mm->GetBoard(x, y)) list.push_back(cell);
        }
    }
    return list;
}

// Range 1 gives the 3 by 3 block, 9 cells at most, or 8 with onlyboundary; range 0 gives just this
// cell.
std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
    return AreaOf(X - range, Y - range, X + range, Y + range, onlyboundary);
}

// Treats this cell as the top left of a 2 by 2 block and widens that block by range. Range 0 gives
// the block's 4 cells; range 1 gives 4 by 4, of which 12 are boundary.
std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return AreaOf(X - range, Y - range, X + range + 1, Y + range + 1, onlyboundary);
}
