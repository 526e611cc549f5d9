// A cracker block of one colour, standing where a piece would stand: any direct hit (a blast,
// a booster) breaks it, and so does a burst of a piece of its own colour on a neighbouring
// cell; other bursts next to it leave it whole. Breaking it is one credit of the cracker
// goal.
//
// Kind Cracker; Defence holds its colour (1-6, or 7 for a random colour in play), which Init
// turns into m_Color; the sprite is the colour's.
#pragma once
#include "pieces/Panel.h"

class CrackerPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;
    // Whether the last hit counted.
    bool _ok = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
};
