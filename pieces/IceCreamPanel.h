// An ice-cream block standing where a piece would stand. Bursts on and next to it take its
// layers, each one credit of the ice-cream goal; on a move that hits no ice cream, the
// ice-cream step lets the ice cream grow onto a neighbouring plain piece (IceCreamStep).
//
// Kind IceCream_Block; Defence is the layers left, shown as frame Defence. m_Count is the
// number of blocks on the board; m_IceCreamBrust is set by every hit and cleared by the
// ice-cream step when it looks.
#pragma once
#include "pieces/LiveCounted.h"
#include "pieces/Panel.h"

class IceCreamPanel : public LiveCounted<IceCreamPanel, Panel> {
public:
    // An ice-cream block was hit since the ice-cream step last looked.
    static inline bool m_IceCreamBrust = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;

    static void ResetStatics() { m_IceCreamBrust = false; }

private:
    static inline const int s_Reset = engine::StaticResets::Register("IceCreamPanel", [] { ResetStatics(); });
};
