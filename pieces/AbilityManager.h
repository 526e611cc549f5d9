// The ability engine of the match scene: every special-piece ability and every combination
// of two swapped special pieces runs here as a timed sequence on the manager's object. An
// ability never removes a piece or a layer itself: it bursts cells through the board
// (Board::Brust, Board::CombineBrust), which let their pieces play their own bursts, and it
// hands control back through the completion the bursting piece received.
//
// The frame every ability keeps:
// - Hits: Board::Brust(rangebrust, delay, sound, comboscore, type) on every cell of the area
//   or path, whether it can burst or not (the board turns a hit on a cell that cannot burst
//   into a hit on its top layer). Only shots stop early, at a spiral piece or a tree cell.
//   The pair of a swap is burst with Board::CombineBrust(None), which skips the cell already
//   bursting as the combining one; combinations are centred on Item::Swap_B's cell.
// - The board freeze MatchManager::SpecialEffect is raised at the start and lowered at the
//   end of the long abilities (bomb + line, bomb + cross, the rainbow conversions, rainbow +
//   rainbow, clearing). It is a plain flag: the first of two overlapping ones to end clears
//   it while the other still runs; the cells they hold keep the Matching step waiting.
// - Completions: a piece either completes its burst itself (at once or in the next frame)
//   or hands its completion to the ability, which calls it once at a fixed step.
// - Jam: when the ability's source cell carries jam, shots carry it along their path and
//   area and colour abilities spread it onto every cell they hit.
//
// Decisions of this build (the board must not count as settled while hits are still to
// come): the manager counts its running ability sequences, its shots, and its range bursts
// still waiting on their delay (a range burst with a delay holds no cell until it starts,
// and a shot crossing empty cells holds nothing either). PendingHits() reports the count
// and the Matching step reads it next to the cells' holding flags. Range bursts with a
// delay therefore wait as sequences of the manager (not as tweens of the cell), so that a
// stopped or ended sequence always ends its count. StopAllAbility (the skip of bonus time,
// after which the stage ends, and every stage start) stops those waiting hits too; it
// writes no flag: the freeze flag and the shaken pictures stay where the stopped sequences
// had them, and the stage start resets both (the flag, and each piece placed).
//
// The butterfly flight, the boosters and the cake wave are abilities of this manager too
// (AbilityManager_Butterfly.cpp, AbilityManager_Boosters.cpp); the starters of line, cross
// and bomb + butterfly burst the pair and start the flight that carries the blast.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "storage/Enums.h"

class Board;
class ButterFlyItem;
class CakePanel;
class EffectManager;
class Item;
class MatchManager;

class AbilityManager : public engine::Component {
public:
    using Action = std::function<void()>;

    // The scene's manager; set when its object wakes (the last one to wake wins).
    static constexpr engine::InstanceRef<AbilityManager> Instance{};

    engine::Ref<MatchManager> m_MatchMgr;
    engine::Ref<EffectManager> m_EffectMgr;
    // Seconds between two cells of a line shot when the caller gives a negative pause.
    static constexpr float SerialBrustDelay = 0.05f;
    // Extra delay of the bonus cross's diagonal hits.
    float BC_adddelay = 0.03f;

    // Hits still to be delivered: running ability sequences, shots and range bursts waiting
    // on their delay. 0 when nothing runs (and when there is no manager).
    static int PendingHits();

    // ---- line family ----
    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    // The row (column, both diagonals) through board, without board itself.
    engine::Co Co_Ability_LineX(engine::Ref<Board> board, ColorType color);
    engine::Co Co_Ability_LineY(engine::Ref<Board> board, ColorType color);
    engine::Co Co_Ability_Cross(engine::Ref<Board> board, ColorType color);
    // One shot from board (the source's neighbour; absent: nothing) to the edge in dir.
    // brustTime: 0 one frame, > 0 seconds, < 0 SerialBrustDelay between two cells.
    engine::Co Shot_Dir(engine::Ref<Board> board, SQR_DIR dir, bool jam, float brustTime, ItemType type);
    // Line + line: row and column through Swap_B's cell.
    void Ability_LineLine();
    engine::Co Co_Ability_LineLine();
    // Cross + line or cross: row, column and both diagonals through Swap_B's cell.
    void Ability_CrossLine();
    engine::Co Co_Ability_CrossLine();
    // Line or cross + butterfly: the pair bursts and a butterfly carries the blast.
    void Ability_LineXButterfly();
    void Ability_LineYButterfly();
    void Ability_CrossButterfly();
    // Stops every sequence running on the manager (the skip of bonus time).
    void StopAllAbility();

    // ---- bombs ----
    // The square blast of range around board; item flashes and tints it. complete at 0.6 s.
    void Ability_Bomb(Board* board, Item* item, int range, Action complete);
    engine::Co Co_Ability_Bomb(engine::Ref<Board> board, engine::Ref<Item> item, int range, Action complete);
    // Six frames of shaking the pictures of every piece by up to power, then back to rest.
    engine::Co Co_Shake(float power);
    // Bomb + bomb: the square of range around Swap_B's cell (board is not used).
    void Ability_BombBomb(Board* board, int range, Action complete);
    engine::Co Co_Ability_BombBomb(engine::Ref<Board> board, int range, Action complete);
    // Bomb + line: the three rows and three columns through Swap_B's cell.
    void Ability_BombLine(ColorType color, Action complete);
    engine::Co Co_Ability_BombLine(ColorType color, Action complete);
    // Bomb + cross: the three diagonals of each direction through Swap_B's cell.
    void Ability_BombCross(ColorType color, Action complete);
    engine::Co Co_Ability_BombCross(ColorType color, Action complete);
    // One lane of a big shot: 0.015 s after the first cell, 0.05 s after every later one.
    engine::Co BigShot_Dir(engine::Ref<Board> board, SQR_DIR dir, bool jam, ItemType type);
    // Bomb + butterfly: the butterfly bursts and a butterfly carries the bomb.
    void Ability_BombButterfly(Board* board);

    // ---- rainbows ----
    // The colour burst of a rainbow bursting on board, in a colour in play; complete at 2.6 s.
    void Ability_Rainbow(Board* board, Action complete);
    // The colour burst in the partner's colour (rainbow + plain and the like).
    void Ability_RainbowNormal(Board* board, Action complete);
    engine::Co Co_Ability_RainBowColorBrust(engine::Ref<Board> board, ColorType color, Action complete);
    // The conversions: the partner's colour's plain pieces (and those of the partner's kind)
    // turn into the partner's kind and burst.
    void Ability_RainbowButterfly(Board* board);
    void Ability_RainbowLine(Board* board);
    void Ability_RainbowCross(Board* board);
    void Ability_RainbowBomb(Board* board);
    engine::Co Co_Ability_RainBowChangeItem(engine::Ref<Board> board, ItemType type, float delay);
    // Rainbow + rainbow: the whole board in eight rings around Swap_B's cell; complete at 1 s.
    void Ability_RainbowRainbow(Board* board, Action complete);
    engine::Co Co_Ability_RainbowRainbow(engine::Ref<Board> board, Action complete);
    // The clearing blast of the developer button: the same rings without sound or effects.
    void Ability_Cheat(Board* board, Action complete);
    engine::Co Co_Ability_Cheat(engine::Ref<Board> board, Action complete);

    // ---- the bonus pieces of bonus time ----
    void Ability_BonusCross(Board* board);
    engine::Co Co_Ability_BonusCross(engine::Ref<Board> board);
    void Ability_BonusBomb(Board* board, int range);
    engine::Co Co_Ability_BonusBomb(engine::Ref<Board> board);

    // ---- the butterfly flight (AbilityManager_Butterfly.cpp) ----
    // A butterfly of color leaves bd and carries combine (None: a plain butterfly).
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    // ---- butterflies, boosters and the cake wave (AbilityManager_Butterfly.cpp,
    // AbilityManager_Boosters.cpp) ----
    // The flight: target chosen and held now, the butterfly lands 1.6 s later.
    engine::Co Co_Ability_Butterfly(engine::Ref<Board> bd, ColorType color, ItemType combine);
    // The target the goals pick for a butterfly (isJam: it leaves a jam cell); null: none.
    Board* GetFlyTargetBoard(bool isJam);
    // Appends the cells that serve a goal of that kind, in board order.
    void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list);
    // Appends the standing parts of the 2 by 2 cake whose first part is CakePanel_A.
    void GetRemainCakeBoard(CakePanel* CakePanel_A, std::vector<Board*>& list);
    // Two swapped butterflies: three flights from Swap_B's cell.
    void Ability_ButterflyButterfly(Board* bd, ColorType color);
    // The boosters; the HUD starts the returned sequences on its own object.
    engine::Co Hammer(engine::Ref<Board> board, Action complete);
    engine::Co CrossBomb(engine::Ref<Board> board, Action complete);
    // The lightning: every piece of the touched piece's colour; complete after the flash.
    engine::Co ColorThunder(engine::Ref<Board> board, Action complete);
    // The shock wave of a 2 by 2 cake whose top-left cell is board; complete removes the
    // cake's panels 0.3 s after the start.
    void Ability_CakePanel(Board* board, Action complete);
    engine::Co Co_Ability_CakePanel(engine::Ref<Board> board, Action complete);

    // ---- the owl and the jelly monster (AbilityManager_Ghost.cpp, AbilityManager_JellyMon.cpp) ----
    // The owl on board attacks: up to three plain pieces turn into bombs and burst; with
    // iscombine its swapped partner bursts first. complete at 2.1 s.
    void Ability_Ghost(Board* board, Action complete, bool iscombine);
    engine::Co Co_Ability_Ghost(engine::Ref<Board> board, Action complete, bool iscombine);
    // The blast of a landed jelly monster: board and the rings up to range around it burst;
    // complete when the centre has finished bursting (at once when its piece turns into
    // another one).
    void Ability_JellyMon(Board* board, int range, Action complete);
    engine::Co Co_Ability_JellyMon(engine::Ref<Board> board, int range, Action complete);

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Lives in a sequence's frame while the sequence still has hits to deliver: counted from
    // the sequence's start until its frame goes (its end, or its stop). A frame left over
    // from before a static reset does not count down.
    class PendingHit {
    public:
        PendingHit() : m_Generation(s_Generation) { ++s_PendingHits; }
        ~PendingHit() {
            if (m_Generation == s_Generation) --s_PendingHits;
        }
        PendingHit(const PendingHit&) = delete;
        PendingHit& operator=(const PendingHit&) = delete;

    private:
        int m_Generation;
    };
    // A range burst (rangebrust true) of an ability; with a delay it waits on the manager.
    void RangeBrust(Board* cell, float delay, ItemType type);
    engine::Co Co_DelayedBrust(engine::Ref<Board> cell, float delay, ItemType type);
    // The horizontal (vertical) line: both shots from board's neighbours.
    engine::Co Co_Line(engine::Ref<Board> board, ColorType color, bool vertical);
    // A shot from board to the edge in dir: each cell hit with type, jam carried along, the
    // shot ending after a spiral piece or a tree block; firstPause after the first cell,
    // pause after every later one (0: one frame).
    engine::Co Co_Lane(engine::Ref<Board> board, SQR_DIR dir, bool jam, ItemType type, float firstPause, float pause);
    // Bomb + line (cross false) and bomb + cross.
    engine::Co Co_BigCombine(ColorType color, Action complete, bool cross);
    // Rainbow + rainbow (shown: with its sound and effects) and the clearing blast.
    engine::Co Co_WholeBoard(engine::Ref<Board> board, Action complete, bool shown);
    // Hits every cell of the ring of range r around centre (a range burst of type), and
    // spreads jam onto it when jam.
    void HitRing(Board* centre, int r, ItemType type, bool jam);
    // The twelve lanes of bomb + line (cross false) or bomb + cross around b.
    void StartBigLanes(Board* b, bool cross);
    // Line + line and cross + line: the lines (and the cross) from Swap_B's cell.
    void StartPairLines(bool cross);
    // The starters of line/cross + butterfly: the cell of the piece of kind lineKind.
    void LineButterfly(ItemType lineKind);
    // The big-line effect of bomb + line (cross false) and bomb + cross at b.
    void PlayBigLineEffect(Board* b, ColorType color, bool cross);
    // The strike of a colour burst: every piece of color not already bursting is held, bursts
    // 1 s later and gets a bolt from rainbow; jam spreads to it when board carries jam.
    void ColorStrike(Board* board, Item* rainbow, ColorType color);

    // The butterfly has landed on target: the target bursts, a carried blast goes off.
    void ButterflyArrive(engine::Ref<Board> target, engine::Ref<ButterFlyItem> bf, bool isJam, ItemType combine,
                         ColorType color);
    MatchManager* MatchMgr() const;
    EffectManager* EffectMgr() const;
    static void Sound(const char* clip);
    // The cell of Swap_A, of Swap_B (null when the pair is not set).
    static Board* SwapCellA();
    static Board* SwapCellB();
    // The other cell of the swapped pair than board.
    static Board* PartnerOf(const Board* board);
    // Moves the piece by `by` toward the camera (smaller z is drawn in front).
    static void MoveTowardCamera(Item* item, float by);

    static inline int s_PendingHits = 0;
    static inline int s_Generation = 0;
};
