// A quarter of a 2 by 2 cake block, one object per cell: A top-left, B right of A, C below A,
// D below B. Bursts on and next to a quarter take its hits (a quarter of Defence d takes
// d - 1 of them and then stands spent at -1); when every quarter is spent the cake opens
// with a shock wave that bursts the cells around it, and the wave's end takes the four
// quarters off the board. A cake gives no goal credit of its own.
//
// Decisions of this build: the cake opens once, when its quarters are all spent, whatever
// their hits add up to (a full cake takes 8; a cake whose stage data gives another total is
// logged when it is set up). A quarter set up with Defence 1 is spent from the start; a hit
// takes it to 0 and its cell removes it on its own.
#pragma once
#include <array>

#include "pieces/Panel.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"

class CakePanel : public Panel {
public:
    // The hits a cake of four quarters of Defence 3 takes.
    static constexpr int FullCakeHits = 8;

    // True while a cake's shock wave runs; meanwhile a cake hit by a neighbour's burst is not
    // damaged.
    static inline bool IsCakeAbility = false;
    // The part on the top-left cell of this cake's block (a part's Defence is -1 once it
    // has taken all its hits).
    engine::Ref<CakePanel> CakePanel_A;
    // Counted hits of the whole cake, kept on the A quarter.
    int CakeBrustCnt = 0;
    // On the A quarter: the shock wave of this cake has started.
    bool m_WaveStarted = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // On the A quarter, for every counted hit of a quarter: true once, when the cake is
    // complete (every quarter spent).
    bool CakeBrustCount();
    // On the A quarter: the quarters A, B, C, D of this cake (null where one is missing).
    std::array<CakePanel*, 4> Quarters() const;

    static void ResetStatics() { IsCakeAbility = false; }

private:
    // A quarter has taken all its hits (or has left the board).
    static bool Spent(const CakePanel* quarter);
    // Logs a cake whose quarters are missing or do not add up to FullCakeHits.
    void CheckQuarters() const;
    // The shock wave's end: the four quarters leave the board.
    static void RemoveCake(Board* anchor);

    static inline const int s_Reset = engine::StaticResets::Register("CakePanel", [] { ResetStatics(); });
};
