// A stele: a picture of 2 to 6 cells lying under the pieces and under covers, one object
// shared by the stacks of all its cells. The anchor cell (top-left) makes it; the other
// cells' stage entries carry the anchor's index as value and get the anchor's object. When
// the last cover on any of its cells breaks and no cover is left on the others, the stele is
// revealed: it leaves all its cells, credits the stele goal once (with its shape, which tells
// the goal bar which picture flies) and shows its score.
//
// Kind Stele. Defence holds its shape (SteleType), which is also its frame; the picture is
// centred over the shape. The cell never hits it: its hit is the reveal attempt, which never
// answers.
#pragma once
#include <vector>

#include "pieces/Panel.h"
#include "platform/core/Math.h"

enum class SteleType : int { Stele_2X1 = 1, Stele_1X2 = 2, Stele_2X2 = 3, Stele_3X2 = 4, Stele_2X3 = 5 };

class StelePanel : public Panel {
public:
    // The cells the stele covers, anchor first.
    std::vector<Board*> m_ListSteleBoard;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // The reveal attempt: nothing while a cover with layers is left on one of its cells.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
    // Fills m_ListSteleBoard from the anchor cell m_Board by shape; another value leaves
    // it empty, as do cells off the grid.
    void SetSteleBoards(SteleType type);
    // The picture's offset from the anchor cell for a shape (zero for any other value).
    static engine::Vector3 GetCorrectPos(int steletype);
};
