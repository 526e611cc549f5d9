// Jam under the piece. It is never hit and never removed: a match or a shot that reaches jam
// spreads it onto the cells it bursts, and each cell that takes jam during play is one
// credit of the jam goal (jam the stage starts with gives none).
//
// Kind Jam; it shows its last frame, the full jam. Create (a jam added during play) plays
// the frames up to the full jam, 0.05 s each.
#pragma once
#include "pieces/Panel.h"
#include "platform/core/Co.h"

class JamPanel : public Panel {
public:
    static constexpr float FrameTime = 0.05f;
    // The frame of the full jam.
    static constexpr int FullFrame = 8;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Create() override;
    void MissionApply() override;

private:
    engine::Co Co_Appear();
};
