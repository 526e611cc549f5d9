// The base of every piece that can stand on a board cell: plain pieces, special pieces,
// stage pieces, bonus pieces and the characters. A piece is a pooled clone of its kind's
// template object (data/Config/ItemTemplates), made by the piece factory and placed by the
// cell, which holds it as Board::m_Item. The base carries what every kind shares: kind,
// colour and value, the cell, the behaviour flags the board consults, the burst options,
// the colour and sprite rules, the fall state, and the touch gesture that starts a swap.
//
// The kinds override the virtual operations; the board, the steps and the abilities reach a
// piece only through them and the shared fields. Brust, CombineBrust and Take receive a
// completion and call it exactly once (CombineBrust of the base only records the partner).
//
// Touch: in phase Playing with step Wait, a press stores the piece as Swap_A, a drag onto
// an orthogonal neighbour stores Swap_B and asks the controller for the swap; with a booster
// selected the press goes to the HUD; while a full jelly monster is selected the release
// drops it on the cell where the press began.
//
// Decision of this build: a colour draw that cannot find another colour (one colour in
// play, or none besides the current one) keeps the current colour instead of drawing for
// ever, and a draw with no colour in play at all gives RED (logged).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pieces/ItemDrop.h"
#include "pieces/PieceLeaves.h"
#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/json/Fields.h"
#include "storage/Enums.h"

class AbilityManager;
class Board;
class EffectManager;
class MatchManager;
class UI_ThreeMatch;
namespace engine {
class SpriteRenderer;
}

class Item : public engine::Component {
public:
    using Complete = std::function<void()>;

    static constexpr float SerialBrustDelay = 0.05f;

    // One sprite name per layer of m_SpriteRender, in layer order.
    struct ItemSprite {
        std::vector<std::string> _Sprites;
    };

    // ---- template values ----
    // One sprite set per colour; entry colour - 1 belongs to that colour.
    std::vector<ItemSprite> List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;
    bool HaveNextItem = false;

    // The template values a kind's row of data/Config/ItemTemplates sets (the sprite sets
    // are read by the loader, which also builds the layers).
    static constexpr auto JsonFields() {
        return std::make_tuple(ENGINE_JSON_FIELD(Item, CreateScore), ENGINE_JSON_FIELD(Item, DestoryScore),
                               ENGINE_JSON_FIELD(Item, Match), ENGINE_JSON_FIELD(Item, Switch),
                               ENGINE_JSON_FIELD(Item, Drop), ENGINE_JSON_FIELD(Item, m_Brust),
                               ENGINE_JSON_FIELD(Item, ArountBrust), ENGINE_JSON_FIELD(Item, HaveNextItem));
    }

    // ---- per placement ----
    engine::Ref<MatchManager> m_MatchMgr;
    engine::Ref<UI_ThreeMatch> m_UIMgr;
    engine::Ref<EffectManager> m_EffectMgr;
    engine::Ref<AbilityManager> m_AbilityMgr;
    // The drawn layers; layer 0 is the body.
    std::vector<engine::Ref<engine::SpriteRenderer>> m_SpriteRender;
    engine::Ref<Board> m_Board;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    int m_Value = 0;
    // Partner kind of the last CombineBrust (including None), and of the last one not None.
    ItemType m_Conbinetype = ItemType::None;
    ItemType m_CombineType = ItemType::None;
    ItemDrop m_ItemDrop;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    bool m_CreateAnim = false;
    int m_WarpPassCount = 0;
    float ItemDestoryTime = 0.25f;

    // ---- the touch gesture, shared by all pieces ----
    static inline bool SwitchStart = false;
    static inline engine::Ref<Item> Swap_A;
    static inline engine::Ref<Item> Swap_B;
    static bool IsSwitchingTouch() { return SwitchingTouch; }

    ~Item() override;

    // ---- virtual operations ----
    // The special pieces (lines, cross, bomb, rainbow, butterfly, the bonus pieces) that the
    // bonus time bursts before it makes new ones.
    virtual bool BurstsInBonusTime() const { return false; }
    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderS; }
    virtual int GetDestoryScore(bool combo) { return DestoryScore; }
    virtual void Init(Board* board, ItemType type, ColorType color, int val, bool copy);
    // type: the blast that hit the piece (Line_X, Bomb, ...), None for a match.
    // Every kind has its own burst; a kind without one would burst as a plain piece does
    // (PlainBrust, Item_Brust.cpp), so its cell never stays busy.
    virtual void Brust(Complete complete, ItemType type);
    // A food piece leaving at its exit (FoodItem). Any other kind completes at once, so a
    // take never leaves its cell busy.
    virtual void Take(Complete complete);
    virtual bool CheckCombine(ItemType combinetype) { return false; }
    virtual void CombineBrust(ItemType combinetype, Complete complete);
    virtual void MissionApply() {}
    // Hands the piece's object back to the pool.
    virtual void Destroy();
    virtual void SetSprite(int index);
    // The piece only flies from now on (a copy the board made for a flight, or a piece
    // sinking into a warp): kinds with a live count leave it (LiveCounted).
    virtual void ExcludeFromLiveCount() {}

    // ---- colours ----
    void SetColorRandom();
    void SetColor(ColorType color);
    ColorType GetColorRandom(bool includecrazycolor) const;
    ColorType GetColorRandomOther(bool includecrazycolor) const;
    void SetColorRandomOther();

    void SetVisible(bool visible);
    void SetBrustSound(bool snd) { m_BrustSound = snd; }
    // True when item stands on the top, bottom, left or right neighbour of this cell.
    bool CheackNeighbor(const Item* item) const;
    void BonusSkip() { m_SkipBust = true; }

    // ---- the side-drop watch ----
    bool StartDropAnimCheck();
    void StopDropAnimCheck();
    bool DropAnimChecking() const { return IsDropAnimCheck; }

    // ---- the fall (pieces/ItemDrop.cpp) ----
    // The fall of this piece into bd at des, a sequence the caller starts on the target cell
    // (bd null: the piece sinks into a warp entrance and leaves the board). It waits for the
    // creation pop, then moves the piece by its fall state (m_ItemDrop) and calls onComplete
    // on arrival; a piece that cannot move is set on des and completes at once.
    engine::Co DropAnim(engine::Vector3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
                        DROP_DIR drop_Dir);
    // What that sequence does when it starts with nothing to wait for (no creation pop, the
    // piece active and still bd's): the movement starts on the piece now, and the sequence is
    // not needed. False, with nothing done, when it would have to wait or cannot move.
    bool DropAnimAtOnce(engine::Vector3 des, bool Create, bool side, Board* bd, std::function<void()>& onComplete,
                        DROP_DIR drop_Dir);

    static void ResetStatics();

protected:
    Item() = default;
    Item(const Item&) = default;

    // Pointer events: press, pointer entering while pressed, end of a press begun here.
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    // The disable hook: the piece goes back to the pool.
    void OnDisable() override;

    // The next burst of a plain piece does nothing.
    bool m_SkipBust = false;
    // The current touch has become a drag onto another piece.
    static inline bool SwitchingTouch = false;

    // The plain piece's burst: its effect, the sound "combo1", the completion at once.
    void PlainBrust(Complete complete, ItemType type);
    engine::Co Co_PlainBrust(Complete complete, ItemType type);

private:
    engine::Co DropAnimCheck();
    // Some colour other than m_Color can come out of GetColorRandom.
    bool OtherColorDrawable(bool includecrazycolor) const;
    // Pointer events reach pieces only in Playing while the step is Wait.
    static bool TouchAllowed();

    bool IsDropAnimCheck = false;
    int permissibleFrame = 2;
};
