// A tree block standing where a piece would stand: bursts on and next to it take its layers
// (each one credit of the tree goal), and when the last layer breaks it drops a piece drawn
// from the stage's row of the tree table onto its own cell.
//
// Kind S_Tree; Defence is the layers left, shown as frame Defence.
//
// Decision of this build: without the tree table (or with a row the table lacks) the block
// drops a plain piece of a random colour, logged.
#pragma once
#include "pieces/Panel.h"

class S_TreePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
    // Draws the block's piece by the stage's row of the tree table and makes it on the cell.
    void S_TreeItemCreate();
    // The piece and colour of a column of the tree table (Normal, Rnd for none).
    static ItemType ItemOfColumn(int column);
    static ColorType ColorOfColumn(int column);
};
