// A 2 by 2 glimmet tree, one object shared by the stacks of its four cells (A top-left, B
// right of A, C below A, D below B; only A makes the object). Every hit that finds it idle
// grows one glimmet on it; the fourth glimmet turns the four into the stage's four pieces,
// which fly onto plain pieces of the board and take their places. The tree itself never
// breaks and gives no goal credit; a hit while it grows, or once every goal is met, does
// nothing.
//
// Kind GlimmetTree_A to GlimmetTree_D; Defence is the sprite frame. m_ListGlimmet are the
// four glimmet sprites on the tree (template children).
//
// Decision of this build: Init (each new use, so each stage start) also ends a growth that
// was running and clears isCo_Glimmet, so a tree of a restarted stage grows again.
#pragma once
#include <vector>

#include "pieces/Panel.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"

class Item;

class GlimmetTreePanel : public Panel {
public:
    static constexpr int GlimmetMax = 4;

    int GlimmetCnt = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_ListGlimmet;
    bool isCo_Glimmet = false;
    // Flights of the fourth growth that have landed.
    int okcnt = 0;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // No glimmet grown, every glimmet hidden.
    void Glimmet_Init();
    engine::Co Co_GlimmetProcess(Complete complete);

private:
    // The fourth growth: the glimmets become the stage's pieces and fly onto plain pieces.
    engine::Co Co_ThrowPieces();
};
