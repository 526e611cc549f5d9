// The settle step: every frame (unless a long ability freezes the board) it delivers food on
// the food exits, refills every drop line, finds the runs on the cells marked for checking,
// chooses the special piece each run earns and the cell that receives it, bursts the runs,
// and lets rings take matching pieces. When no cell is bursting, has a layer hit pending or
// is falling, the board has settled: the combo is closed and the chain of special-item steps
// and the Mission decision runs at once, inside this frame.
//
// A cascade is bounded: once the runs of one unbroken cascade (frames in which runs formed
// since the board last settled) pass MaxCascadeRounds, an error is logged and no run is
// looked for until the board has settled; the pieces still fall into place, so the move
// ends and play goes on. Boards with four or more colours end their cascades within a few
// dozen rounds; two colours cascade for ever and a full board of three colours for hundreds
// of rounds (0.2 to 0.3 s each), so the bound also keeps one move within half a minute.
//
// Shapes are claimed by value over the whole board, most valuable first (rainbow, bomb,
// cross, the two line pieces, butterfly, plain run); among cells that qualify for the same
// shape the lowest index wins. Only the tested cell's own partners count.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "match/BaseStep.h"
#include "pieces/PieceLeaves.h"
#include "platform/core/Ref.h"
#include "storage/Enums.h"

class Board;
class JellyMon;

class MatchingStep : public BaseStep {
public:
    MatchingStep();

    // A run was formed since the combo was last counted.
    static inline bool MatchBrust = false;
    static void ResetStatics() { MatchBrust = false; }

    bool AllEnd = true;
    // Drop-order toggles; never reset, not even at a stage start.
    bool ticTok = true;
    bool ticTok2 = true;
    bool IsJamBoard = false;
    // Partners of the tested cell in the square pass (and the vertical list it ignores).
    std::vector<Board*> list_x;
    std::vector<Board*> list_y;
    // Bit set of the L test.
    int var = 0;
    bool m_IsJellyMon = false;
    engine::Ref<JellyMon> m_JellyMon;
    // Rounds of runs since the board last settled, and whether the cascade was cut short.
    static constexpr int MaxCascadeRounds = 100;
    int m_CascadeRounds = 0;
    bool m_CascadeCut = false;

    void Step_Init() override;
    void Step_Play() override {}
    void Step_Process() override;

    // One settle frame.
    void DefaultProcess();
    // The refill of every drop line once, in alternating order.
    void Drop();
    // The shape passes over boards (the controller's 81 cells in index order). Only cells
    // flagged for a check (m_MatchingCheck) can start a run, so a pass visits just those.
    // Looking for a run changes no flag; a run found clears its cells' flags and what it
    // starts may flag further cells, so the flagged cells are listed again after each run.
    void CheckMatchCondition(const std::vector<Board*>& boards);
    // Tests shape type at bd; on success list_x becomes the run, the merge starts and the
    // receiving cell is chosen.
    bool SpecailItemCondition(Board* bd, int type, std::vector<Board*>& list_x, std::vector<Board*>& list_y);
    // The merge of a run into bd (or a hungry jelly monster's meal); bd and action are null
    // for a plain run.
    void specialEffect(Board* bd, const std::vector<Board*>& list_b, const std::function<void()>& action);

    // The shape values of the passes (the kinds a run can earn).
    static constexpr int ShapeLast = static_cast<int>(ItemType::CondItem_Last);

private:
    // The merge sounds of the six special shapes, made once.
    std::function<void()> m_SoundRainbow;
    std::function<void()> m_SoundBomb;
    std::function<void()> m_SoundFour;
    // Positions in boards of the flagged cells, in order, as of the start or the last run
    // (boards holds each cell once, so the listing ends when every raised flag is found).
    std::vector<std::size_t> m_Flagged;
    // The horizontal and vertical lines of each listed cell, once found since the last list
    // (the later passes ask for them again).
    struct CellLines {
        std::vector<Board*> x;
        std::vector<Board*> y;
        bool known = false;
    };
    std::vector<CellLines> m_Lines;
    // Some cell of cells waits for a piece; m_LastWaiting is where one was found last.
    bool AnyCellWaits(const std::vector<Board*>& cells);
    std::size_t m_LastWaiting = 0;
    // The last look found no cell waiting, with these counts and cells.
    QuietMark m_NoneWaiting;
    Board* const* m_NoneWaitingCells = nullptr;
    std::size_t m_NoneWaitingCount = 0;
    // Some cell of cells bursts, waits on a layer hit or receives a falling piece;
    // m_LastBusy is where one was found last.
    bool AnyCellBusy(const std::vector<Board*>& cells);
    std::size_t m_LastBusy = 0;
    void ListFlagged(const std::vector<Board*>& boards);
    // The run of bd: list_x, then bd, then list_y.
    static void CombineRun(Board* bd, std::vector<Board*>& list_x, const std::vector<Board*>& list_y);
    // The cell of the run that receives the earned piece (null when none can burst).
    static Board* ReceivingCell(Board* bd, const std::vector<Board*>& run);
    // The L test of the bomb shape: partners on one side only in each direction.
    bool IsLShape(const Board* bd, const std::vector<Board*>& list_x, const std::vector<Board*>& list_y);
};
