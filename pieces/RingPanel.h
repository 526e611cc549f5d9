// A ring of one colour that catches a plain piece of its colour from the cell feeding it.
// The ring's cell holds no piece of its own; the matching step's ring check hands the ring
// the feeding cell (Brust), the piece falls into the ring, turns into a line piece of the
// ring's colour (across the row or down the column, by chance) and the ring is used up.
//
// Kind Ring; Defence is the colour asked for by the stage (1-6, or 7 for a random colour in
// play), which Init turns into m_Color. The idle sparkle (three animators on child objects)
// plays the frames of the ring's colour; the six lists are template values, kept board-wide
// from the first ring set up (List_IdleFrameInfo).
#pragma once
#include <string>
#include <vector>

#include "pieces/Panel.h"
#include "platform/core/Co.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"

namespace engine {
class SpriteAnimation;
}

class RingPanel : public Panel {
public:
    static constexpr int IdleFramesPerSecond = 12;

    // Template values: the idle frames of colours 1 to 6.
    std::vector<std::string> List_IdleAnimSprite_1;
    std::vector<std::string> List_IdleAnimSprite_2;
    std::vector<std::string> List_IdleAnimSprite_3;
    std::vector<std::string> List_IdleAnimSprite_4;
    std::vector<std::string> List_IdleAnimSprite_5;
    std::vector<std::string> List_IdleAnimSprite_6;
    // The six idle lists, filled from the first ring set up.
    static inline std::vector<std::vector<std::string>> List_IdleFrameInfo;
    engine::Ref<engine::SpriteAnimation> SpriteAnim1;
    engine::Ref<engine::SpriteAnimation> SpriteAnim2;
    engine::Ref<engine::SpriteAnimation> SpriteAnim3;
    // The colour of plain piece the ring takes.
    ColorType m_Color = ColorType::None;
    bool _ok = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // The ring check: the piece of arroundRoot (a plain piece of the ring's colour on a cell
    // feeding the ring) is taken and converted; complete is called at once.
    void Brust(Board* arroundRoot, Complete complete) override;

    static void ResetStatics() { List_IdleFrameInfo.clear(); }

private:
    // The conversion, run on the ring's cell (the ring leaves its cell at the end).
    static engine::Co Co_Conversion(engine::Ref<RingPanel> ring, engine::Ref<Board> cell, engine::Ref<Board> root);

    static inline const int s_Reset = engine::StaticResets::Register("RingPanel", [] { ResetStatics(); });
};
