// The child objects a layer kind's template carries beyond its picture, built with the
// template from the kind's row of data/Config/PanelTemplates (PanelTemplates):
//
//   EmptyPanel         "Mask": a depth mask over the hole (row value "maskDepth")
//   RingPanel          "Spark1".."Spark3": animators of the idle sparkle (row values
//                      "List_IdleAnimSprite_1".."_6", the frames of each colour)
//   MagicColorPanel    "Pointer": the pointer (row value "pointerSprite")
//   ConveyerBeltPanel  under "Sprite": "Active_1_1", "Active_1_2" (straight arrows) and
//                      "Active_2_1" (corner arrow); "Mask" and "Glow" at the open end (row
//                      values "arrowSprite", "cornerArrowSprite", "glowSprite")
//   GlimmetTreePanel   "Glimmet0".."Glimmet3" over the 2 by 2 tree, whose picture is centred
//                      on the block (row value "glimmetSprite")
//   CreatorPanel       "Handle": the handle that spins (row value "handleSprite")
//
// A row value of the wrong kind is logged and left out; a missing one leaves the part
// without a sprite.
#pragma once
#include <nlohmann/json.hpp>

class Panel;

class PanelParts {
public:
    // The side of a cell, and a board cell's pitch, in world units.
    static constexpr float CellPitch = 0.72f;

    static void Build(Panel& panel, const nlohmann::json& row);
};
