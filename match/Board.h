// One cell of the 9 by 9 board, at column X (0-8, left to right) and row Y (0-8, top to
// bottom); its object sits at (0.72 X, -0.72 Y, 0) inside the board object. A cell holds at
// most one piece (m_Item), a stack of layers (m_ListPanel, the last on top) over an
// optional background layer (m_DefaultPanel), the sides it takes falling pieces from
// (PossibleDrop_Dirs; the current one is Drop_Dir), kind flags derived from its layers, and
// the state flags the step machine, the bursts and the refill read and write. The class also
// holds the board-wide registries of special layers and the scripted tutorial colours.
//
// Neighbour queries go through MatchManager::GetBoard and answer null off the grid. A layer
// of kind t lies at depth t/100 (t > 0) or t/100 - 0.5 (t <= 0) in front of its cell, so
// cages, creators and markers are drawn in front of the piece and floors behind it.
//
// The cell takes the controller and the piece factory when its object wakes (not on its
// first frame), so a board can be built in the frame its cells were taken.
//
// Decisions of this build: a stage record without a direction list for a cell gives that
// cell U (logged); a cell left without any direction answers List for Drop_Dir, which has
// no neighbour. A piece kind without a template makes GenItem answer null (the factory
// logs it) and leaves the cell empty, never a piece-less m_Item.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "pieces/Item.h"
#include "pieces/Panel.h"
#include "pieces/PieceLeaves.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"
#include "storage/Stage.h"

class BottleCagePanel;
class ConveyerBeltPanel;
class FoodArvPanel;
class GravityDisplayer;
class Item;
class ItemManager;
class MatchManager;
class RingPanel;

// A cell's "look for a run here" flag. The flags that are up are counted over every cell,
// so the match pass can pass over the board on the frames (most of them) when none is.
class MatchFlag {
public:
    MatchFlag() = default;
    MatchFlag(const MatchFlag& other) : m_Up(other.m_Up) {
        if (m_Up) ++s_Up;
    }
    MatchFlag& operator=(const MatchFlag& other) {
        Set(other.m_Up);
        return *this;
    }
    MatchFlag& operator=(bool up) {
        Set(up);
        return *this;
    }
    ~MatchFlag() {
        if (m_Up) --s_Up;
    }
    operator bool() const { return m_Up; }
    // No cell anywhere has its flag up.
    static bool NoneUp() { return s_Up == 0; }
    // How many cells anywhere have their flag up.
    static std::size_t UpCount() { return s_Up > 0 ? static_cast<std::size_t>(s_Up) : 0; }

private:
    void Set(bool up) {
        if (up == m_Up) return;
        m_Up = up;
        s_Up += up ? 1 : -1;
    }
    bool m_Up = false;
    static inline std::int64_t s_Up = 0;
};

// A cell's piece: a Ref<Item> that notes every change (PieceLeaves), since a cell whose piece
// changes may wait for one.
class CellPiece : public engine::Ref<Item> {
public:
    CellPiece() = default;
    CellPiece(const CellPiece&) = default;
    CellPiece(CellPiece&& other) noexcept : engine::Ref<Item>(std::move(other)) { PieceLeaves::Note(); }
    ~CellPiece() = default;
    CellPiece& operator=(const CellPiece& other) { return Set(other); }
    CellPiece& operator=(CellPiece&& other) noexcept {
        engine::Ref<Item>::operator=(std::move(other));
        PieceLeaves::Note();
        return *this;
    }
    CellPiece& operator=(const engine::Ref<Item>& other) { return Set(other); }
    CellPiece& operator=(Item* piece) {
        engine::Ref<Item>::operator=(piece);
        PieceLeaves::Note();
        return *this;
    }
    CellPiece& operator=(std::nullptr_t) { return *this = static_cast<Item*>(nullptr); }

private:
    CellPiece& Set(const engine::Ref<Item>& other) {
        engine::Ref<Item>::operator=(other);
        PieceLeaves::Note();
        return *this;
    }
};

class Board : public engine::Component {
public:
    // ---- template values and managers ----
    // Layer kinds whose presence in the stack hides the background layer's picture.
    std::vector<PanelType> HideDefaultPanel;
    engine::Ref<MatchManager> MatchMgr;
    engine::Ref<ItemManager> ItemMgr;

    // ---- cell data ----
    int X = 0;
    int Y = 0;
    std::shared_ptr<Stage> m_CSD;
    engine::Ref<Panel> m_DefaultPanel;
    std::vector<engine::Ref<Panel>> m_ListPanel;
    engine::Ref<FoodArvPanel> m_FoodArrive;
    CellPiece m_Item;
    bool m_IsCreatorEmpty = false;
    bool m_IsCreatorFood = false;
    bool m_IsCreatorSprial = false;
    bool m_IsCreatorTimeBomb = false;
    bool m_IsCreatorFoodSprial = false;
    bool m_IsCreatorFoodTimeBomb = false;
    bool m_IsCreatorSprialTimeBomb = false;
    bool m_IsCreatorKey = false;
    bool m_IsCreatorKeyFood = false;
    bool m_IsCreatorKeyTimeBomb = false;
    bool m_IsWarpInBoard = false;
    Board* m_WarpOutBoard = nullptr;
    bool m_IsWarpOutBoard = false;
    Board* m_WarpInBoard = nullptr;
    bool m_IsConveyerBeltBoard = false;
    bool m_IsCakeBoard = false;
    bool m_IsJamBoard = false;
    bool m_IsRingBoard = false;
    // Special piece to create here when the current piece finishes bursting.
    ItemType m_NextItemType = ItemType::None;
    bool m_isMatchBrust = false;
    bool m_ItemBrusting = false;
    bool m_PanelBrusting = false;
    int m_PanelBrusting_Ctn = 0;
    bool m_DropAnim = false;
    bool m_SideDrop = false;
    MatchFlag m_MatchingCheck;
    engine::Ref<Item> CoveyerItem;
    bool isListDrop = false;
    std::vector<DROP_DIR> PossibleDrop_Dirs;
    int SeleteDropIndex = 0;
    // The drop-direction arrow on this cell's object (it registers itself).
    engine::Ref<GravityDisplayer> m_GravityDisplayer;
    engine::CoHandle PointJamPanelRoutine;

    // ---- scratch of match finding and the refill ----
    std::vector<Board*> MatchItemList;
    std::vector<Board*> TempList;
    Board* NextBoard = nullptr;
    bool c_top = false;
    bool c_bottom = false;
    bool c_left = false;
    bool c_right = false;
    Board* checkboard = nullptr;
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
    std::vector<Board*> List_Around;
    bool ScoreShowing = false;
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;

    // ---- board-wide registries ----
    static inline std::vector<Board*> m_ListMagicColorBoard;
    static inline std::vector<engine::Ref<BottleCagePanel>> m_ListBottlePanel;
    static inline std::vector<engine::Ref<RingPanel>> m_ListRingPanel;
    static inline int m_WarpCount = 0;
    static inline std::vector<engine::Ref<Panel>> m_ListWarpPanel;
    static inline std::vector<engine::Ref<FoodArvPanel>> m_ListFoodArvPanel;
    static inline std::vector<engine::Ref<Panel>> m_ListBearStartPanel;
    static inline std::vector<engine::Ref<ConveyerBeltPanel>> m_ListConveyerBeltPanel;
    static inline bool isTutorialSeed = false;
    static inline std::vector<ColorType> List_Seed;

    // Neighbours and drop sources are cached per cell; this says they may have changed (a
    // cell's set-up, a layer stack, a hole's drop direction, the controller or its cells).
    static void TopologyChanged() { ++s_TopologyEpoch; }
    static std::uint64_t TopologyCount() { return s_TopologyEpoch; }

    // ---- position and identity ----
    int Index() const { return X + 9 * Y; }
    engine::Vector3 GetBoardPos() const;
    bool Equals(const Board* bd) const { return bd != nullptr && bd->X == X && bd->Y == Y; }
    // Depth of a layer of that kind in front of its cell.
    static float PanelDepth(PanelType type);

    // ---- neighbours (null off the grid) ----
    Board* Top() const;
    Board* Bottom() const;
    Board* Right() const;
    Board* Left() const;
    Board* TopLeft() const;
    Board* TopRight() const;
    Board* BottomLeft() const;
    Board* BottomRight() const;
    Board* operator[](SQR_DIR dir) const {
        // The place in the 3 by 3 block of NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT,
        // BOTTOMLEFT, BOTTOMRIGHT.
        static constexpr int kBlock[] = {-1, 1, 7, 3, 5, 2, 0, 6, 8};
        const auto d = static_cast<std::size_t>(dir);
        return d < std::size(kBlock) && kBlock[d] >= 0 ? Neighbor(kBlock[d]) : nullptr;
    }
    // U Top, D Bottom, L Left, R Right; List (or anything else) null.
    Board* operator[](DROP_DIR dir) const {
        static constexpr int kBlock[] = {1, 7, 3, 5};
        const auto d = static_cast<std::size_t>(dir);
        return d < std::size(kBlock) ? Neighbor(kBlock[d]) : nullptr;
    }
    // 0 Top, 1 Bottom, 2 Right, 3 Left; anything else null.
    Board* operator[](int index) const {
        static constexpr int kBlock[] = {1, 7, 5, 3};
        const auto d = static_cast<std::size_t>(index);
        return d < std::size(kBlock) ? Neighbor(kBlock[d]) : nullptr;
    }

    // ---- drop directions ----
    // The entry of PossibleDrop_Dirs at SeleteDropIndex (List when the cell has none).
    DROP_DIR Drop_Dir() const;
    // Selects a direction of PossibleDrop_Dirs (one not in the list is refused, logged).
    void SetDrop_Dir(DROP_DIR dir);
    // The neighbour on each side of PossibleDrop_Dirs, in order (null where off the grid).
    std::vector<Board*> Drops() const;
    // The neighbour that feeds this cell.
    Board* Drop() const;
    // The paired entrance for a warp exit, else Drop.
    Board* RealDrop() const;
    // The neighbours beside Drop, seen looking along the fall; null without Drop.
    Board* DropLeft() const;
    Board* DropRight() const;
    // One unit toward the side the cell takes pieces from.
    engine::Vector3 GetDropVector() const;
    // One pitch downstream, slightly behind.
    engine::Vector3 GetWarpDropVector() const;

    // ---- state predicates ----
    // The refill and the match passes ask these of every cell every frame: inline.
    bool IsItemExist() const {
        const Item* item = m_Item.get();
        return item != nullptr && item->gameObject()->activeInHierarchy();
    }
    bool IsItemMatch() const {
        const Item* item = m_Item.get();
        return item != nullptr && item->Match;
    }
    bool IsItemSwitch() const;
    bool IsItemDrop() const {
        const Item* item = m_Item.get();
        return item != nullptr && item->Drop;
    }
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;
    bool IsPanelItemExist() const {
        return EveryPanel(m_ListPanel, [](const Panel& p) { return p.ItemExist; });
    }
    bool IsPanelItemDrop() const {
        return EveryPanel(m_ListPanel, [](const Panel& p) { return p.ItemDrop; });
    }
    bool IsPanelItemMatch() const {
        return EveryPanel(m_ListPanel, [](const Panel& p) { return p.ItemMatch; });
    }
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelAllBrust() const;
    bool IsPanelDestory() const;
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    bool IsPanelCage() const;
    bool IsPanelFixed() const {
        return SomePanel(m_ListPanel, [](const Panel& p) { return !p.ItemExist && !p.PanelDestroy; });
    }
    bool IsPanelNeverMission() const;
    bool IsPanelBrustDestroy() const;
    bool IsNowPanelBrust() const;
    bool IsNowItemEmpty() const { return !IsItemExist() && IsPanelItemExist(); }
    bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
    bool IsNowItemBrust() const;
    bool IsNowPanelBrustDestroy() const;
    bool IsNowItemDrop() const {
        if (m_ItemBrusting || m_DropAnim) return false;
        // A piece that has passed every warp of the board may not fall into a warp again.
        if (IsItemExist() && m_IsWarpInBoard && m_Item->m_WarpPassCount >= m_WarpCount) return false;
        return IsItemDrop() && IsPanelItemDrop();
    }
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowBoardBrust() const;
    bool IsCondItemDrop() const {
        const bool pieceMayPass =
            !IsItemExist() || (IsItemDrop() && !(m_IsWarpInBoard && m_Item->m_WarpPassCount >= m_WarpCount));
        return pieceMayPass && IsPanelItemExist() && IsPanelItemDrop();
    }
    bool isCreator() const;

    // ---- life cycle ----
    // Prepares the cell for a stage.
    void Init(int x, int y, const std::shared_ptr<Stage>& stage);
    // Empties the magic-colour, bottle-cage and ring registries.
    static void AddMgrVarClear();
    // Hands the warp, food-exit, bear-start and conveyer markers back to the pool and
    // empties their registries; the warp count goes back to 0.
    static void SpecialPanelDestory();
    // Every board-wide registry empty, the tutorial colours forgotten.
    static void ResetStatics();

    // ---- layer stack ----
    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    void GenPanel(PanelType type, int def, int val, const std::string& addInfo);
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    // The first layer of the stack (from the bottom) of that kind, or null.
    Panel* GetPanel(PanelType type) const;
    // The first layer of the stack (from the bottom) of class T or a subclass, or null.
    template <class T>
    T* GetPanel() const;
    ConveyerBeltPanel* GetConveyerBeltPanel() const;
    void PanelDestroy();
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel* panel);
    void SetDropRotation(engine::Transform* trans) const;
    engine::Vector3 GetDropPanelPostion(PanelType type, bool rotate, float offsetX, float offsetY) const;

    // ---- pieces ----
    // A new piece of type on the cell (null for None, or when the kind has no template).
    Item* GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy);
    // A free piece placed on the cell without becoming m_Item; the caller owns it. It only
    // flies, so it stays out of its kind's live count.
    Item* CreateItem(ItemType type, ColorType color);
    void ItemDestroy();
    // What a burst mystery piece turns into, drawn from the stage's mystery row.
    void MysteryChange(ColorType color);

    // ---- refill and falls (Board_Drop.cpp) ----
    // The cell's stack holds a Default_Empty layer: pieces pass through it and never stop.
    bool IsHole() const;
    // The cell this one takes its pieces from: a warp exit's entrance, else the neighbour on
    // the Drop_Dir side, passing over holes; null at the edge.
    Board* GetDropBoard() const;
    // The first cell straight above that is not a hole (a warp exit's entrance), or null.
    Board* GetTopBoard() const;
    // Refills this cell and, upstream, its line; pb is the downstream cell that asked (null
    // from the matching step). True when a piece is in or on its way into the line.
    bool GravityDropItemRow(Board* pb);
    // False when GravityDropItemRow(nullptr) from this cell would only look: no cell of its
    // line waits for a piece (nothing to spawn, move or draw). True when it would act, or
    // when the line runs in a circle (the walk reports that).
    bool RefillWalkActs() const;
    // GravityDropItemRow(nullptr) when RefillWalkActs, without the calls on the full cells
    // below the first waiting one (they only pass the refill on upstream).
    void RefillLine();
    // Makes a new piece here as the head of a line (spawn lines, tutorial colours, food,
    // stage pieces, plain); false when the spawn lines forbid it or no piece was made.
    bool TopSpawnItem();
    // Makes or brings a piece into this cell from the creator or warp entrance top.
    bool CreatorSpawnItem(Board* top);
    // Makes a piece here when the diagonal cell side is an empty creator.
    bool CreatorSpawnItem_Side(Board* side);
    // The two halves of a warp transfer from the entrance top to this exit: a copy of its
    // piece drops in here keeping its speed, and the entrance's piece sinks and goes.
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);
    // Moves the piece of drop into this cell and starts its fall (side: diagonally).
    void ItemDrop(Board* drop, bool side);
    // Starts the fall of this cell's piece into this cell.
    void ItemDropAnim(bool create, bool side);
    // Stops the cell's sequences and sets its piece, shown, on the cell.
    void ItemDropPause();
    // The diagonal source chosen for bd (this cell), or null; flips Side_Dir when the
    // second side steps in.
    Board* SideDrop(Board* bd);
    // side is a source of one of this cell's sources.
    bool IsCheckDropLine(Board* side) const;
    // Re-picks the current direction of drop (this cell when null) among its directions.
    void ChangeDropDir(Board* drop);
    // No cell that takes pieces from this one waits empty (a falling piece has come to rest).
    bool CheckLastDrop();
    // The landing test for one such cell (the second argument is unused).
    bool CheckLastDrop(Board* _dropReference, Board* _firstReference);
    // The neighbours that take their pieces from this cell (the refill skips fixed cells,
    // the fall skips empty creators).
    std::vector<Board*> DropReference() const;
    std::vector<Board*> GravityReference() const;
    // Set once a circle in the stage's drop data has been logged for this cell.
    mutable bool m_DropCycleLogged = false;
    // The fall order of the piece on its way into this cell.
    engine::CoHandle m_FallRoutine;

    // ---- areas (cells off the grid are skipped) ----
    // This cell, then its neighbours in dir to the edge; rimit > 0 caps the count.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit) const;
    // The square from (X-range, Y-range) to (X+range, Y+range), row by row.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    // The square around the 2 by 2 block whose top-left cell is this one.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;

    // ---- match finding ----
    // Appends the run that starts next to this cell in dir (nearest first). Inline: the
    // match pass and the move search walk four directions around many cells each frame.
    void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) {
        Board* next = (*this)[dir];
        while (PassesRunTest(next, color)) {
            countedItem.push_back(next);
            next = (*next)[dir];
        }
        NextBoard = next;
    }
    // The neighbour in dir passes the run test for color.
    bool CheckColorMatch(ColorType color, SQR_DIR dir);
    void FindMatchesHorizontal(std::vector<Board*>& listx);
    void FindMatchesVertical(std::vector<Board*>& listy);
    void FindMatchesSquare(std::vector<Board*>& listsquare);
    // Every other cell in a run or square with this cell's piece (MatchItemList, reused).
    const std::vector<Board*>& FindMatchesAround(int matches);

    // ---- bursts and their completions (Board_Brust.cpp) ----
    // Bursts the cell's piece (after delay; an area effect with a delay leaves the cell free
    // until then); a cell that cannot burst its piece now gives its top layer a hit instead.
    // sound goes to the piece, comboscore to its score, type is the blast that hit it.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore, ItemType type);
    // The cell's piece bursts as the combining half of a pair with a partner of that kind.
    void CombineBrust(ItemType combinetype);
    // A food piece leaves the board on this cell.
    void Take();
    // Breaks the neighbours that break from a burst next to them (or hits their layers).
    void AroundBrust();
    // Hits the top layer that can take a hit (jam is passed over); arroundRoot is the
    // bursting neighbour, null for a direct hit.
    void PanelBrust(Board* arroundRoot);
    // Starts the cell's floating-score display unless one is already waiting.
    void ShowSore_Init(Board* db, ColorType Color);
    // Jam may spread onto this cell.
    bool IsJamPanelPossible() const;
    // Adds a jam layer (after delay) when the cell has none and can take one.
    void JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect);
    // A jam-carrying shot passing the cell: false when jam is false; else spreads where it
    // can and tells whether the shot keeps carrying jam.
    bool JamPanelCreateCountinue(bool jam);
    // The pop of a cell that jam reached.
    void PointJamPanel(float delay);
    engine::Co Co_Brust(float delay, bool sound, bool comboscore, ItemType type);
    engine::Co Co_CombineBrust(ItemType combinetype);
    engine::Co Co_ItemBrustComplete();
    engine::Co Co_TakeComplete(engine::Ref<Item> piece);
    engine::Co Co_ShowScore(engine::Ref<Board> db, ColorType color);
    engine::Co Co_PanelBrustComplete(engine::Ref<Panel> panel, bool isbrust, bool destroy);
    engine::Co Co_JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect);
    engine::Co PointJamPanelInternal(float delay);

protected:
    void Awake() override;

private:
    // Counts the topology changes; a cache is valid while it holds the current count.
    static inline std::uint64_t s_TopologyEpoch = 1;
    // The 3 by 3 block around the cell (index (dy + 1) * 3 + dx + 1), null off the grid.
    mutable std::array<Board*, 9> m_NeighborCache{};
    mutable std::uint64_t m_NeighborEpoch = 0;
    // GetDropBoard for the direction at m_DropBoardDirIndex.
    mutable Board* m_DropBoardCache = nullptr;
    mutable int m_DropBoardDirIndex = -1;
    mutable std::uint64_t m_DropBoardEpoch = 0;
    // The refill walk from this cell as far as the board's shape decides it: the cells it
    // visits in order while none is fixed, waiting or a blocked warp entrance, and the cell
    // at which it has come round (null when the line ends instead).
    mutable std::vector<const Board*> m_RefillLine;
    mutable const Board* m_RefillLineRound = nullptr;
    mutable std::uint64_t m_RefillLineEpoch = 0;

    Board* Neighbor(int dx, int dy) const { return Neighbor((dy + 1) * 3 + dx + 1); }
    // By place in the 3 by 3 block.
    Board* Neighbor(int block) const {
        if (m_NeighborEpoch != s_TopologyEpoch) FillNeighborCache();
        return m_NeighborCache[static_cast<std::size_t>(block)];
    }
    // Whether every layer of a cell's stack (empty entries passed over) passes pred, or some does.
    template <class Pred>
    static bool EveryPanel(const std::vector<engine::Ref<Panel>>& stack, Pred pred) {
        for (const engine::Ref<Panel>& entry : stack) {
            const Panel* panel = entry.get();
            if (panel != nullptr && !pred(*panel)) return false;
        }
        return true;
    }
    template <class Pred>
    static bool SomePanel(const std::vector<engine::Ref<Panel>>& stack, Pred pred) {
        for (const engine::Ref<Panel>& entry : stack) {
            const Panel* panel = entry.get();
            if (panel != nullptr && pred(*panel)) return true;
        }
        return false;
    }
    void FillNeighborCache() const;
    Board* FindDropBoard() const;
    // GravityDropItemRow; with answer false it returns false without working out its answer.
    bool FillLine(Board* pb, bool answer);
    void BuildRefillLine() const;
    // Where the refill walk from this cell first acts: the place in m_RefillLine of the first
    // waiting cell, kRefillNone when it only looks, kRefillRound when it comes round.
    static constexpr int kRefillNone = -1;
    static constexpr int kRefillRound = -2;
    int FirstRefillCell() const;
    int WalkRefillLine() const;
    // The last walk only looked, at these counts.
    mutable QuietMark m_RefillQuiet;
    Board* DropSide(bool left) const;
    // The run through this cell along one axis (first walk, then second), or nothing.
    void FindMatchesLine(std::vector<Board*>& list, SQR_DIR first, SQR_DIR second);
    // The rest of FindMatchesSquare once c_top, c_bottom, c_left and c_right are known: the
    // first corner whose two sides and diagonal pass.
    void FindSquareCorner(std::vector<Board*>& listsquare, ColorType color);
    // The cell can join a run of color. Only reads: the cheap fields first, the layer stack last.
    static bool PassesRunTest(const Board* bd, ColorType color) {
        if (bd == nullptr || bd->m_ItemBrusting || bd->m_DropAnim) return false;
        const Item* item = bd->m_Item.get();
        return item != nullptr && item->Match && item->m_Color == color && bd->IsPanelItemMatch();
    }
    Panel* MakePanel(PanelType type, int def, int val, const std::string& addInfo);
    bool HidesDefaultPanel(PanelType type) const;
    Board* FirstCellWithStageEntry(PanelType type, int val) const;
    std::vector<Board*> AreaOf(int left, int top, int right, int bottom, bool onlyboundary) const;
    // Refill helpers: a food spawn that left a piece; the fall of a piece made by a spawn;
    // a fall of piece to des run on this cell (completed at once if it cannot run).
    bool SpawnFood(bool istop);
    bool StartSpawnFall();
    // Taking a piece from source would send it round a circle of the stage's drop data.
    bool TakesInACircle(const Board* source) const;
    void StartFall(Item* piece, engine::Vector3 des, bool create, bool side, Board* bd,
                   std::function<void()> onComplete);
    // The completion of a piece burst: score, top-layer hit (hitPanel), the piece completion.
    void ItemBrustDone(engine::Ref<Item> piece, bool comboscore, bool hitPanel);
    // The background shows again unless a layer other than leaving hides it.
    void ShowDefaultPanelUnlessCovered(const Panel* leaving);
};

template <class T>
T* Board::GetPanel() const {
    for (const engine::Ref<Panel>& entry : m_ListPanel) {
        if (T* panel = dynamic_cast<T*>(entry.get())) return panel;
    }
    return nullptr;
}
