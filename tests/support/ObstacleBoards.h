// Picture letters for boards with every obstacle kind, shared by the obstacle soak and the
// obstacle benchmarks:
//   w wafer (2)   j jam   i ice cage (2)   l lolly cage   o bottle cage   m magic colour
//   b bread (2)   c cracker (random colour)   e ice cream   E ice-cream creator
//   t tree block (2)   r ring (random colour)   A B C D a cake's quarters (2)
//   G H I J a glimmet tree's four cells   S M N a belt's Start, Mid and End (left to right)
#pragma once
#include "support/Belts.h"
#include "support/MatchScene.h"

namespace matchtest {

inline CellSpec BlockOf(PanelType type, int defence) {
    return {ItemType::None, ColorType::None, {Layer(type, defence)}, true};
}

inline const Legend& ObstacleLegend() {
    static const Legend legend = {
        {'w', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Wafer_floor, 2)})},
        {'j', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Jam, -1)})},
        {'i', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Ice_Cage, 2)})},
        {'l', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Lolly_Cage, 1)})},
        {'o', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::Bottle_Cage, 1)})},
        {'m', Piece(ItemType::Normal, ColorType::Rnd, {Layer(PanelType::MagicColor)})},
        {'b', BlockOf(PanelType::Bread_Block, 2)},
        {'c', BlockOf(PanelType::Cracker, 7)},
        {'e', BlockOf(PanelType::IceCream_Block, 1)},
        {'E', BlockOf(PanelType::IceCream_Creator, 1)},
        {'t', BlockOf(PanelType::S_Tree, 2)},
        {'r', BlockOf(PanelType::Ring, 7)},
        {'A', BlockOf(PanelType::Cake_A, 2)},
        {'B', BlockOf(PanelType::Cake_B, 2)},
        {'C', BlockOf(PanelType::Cake_C, 2)},
        {'D', BlockOf(PanelType::Cake_D, 2)},
        {'G', BlockOf(PanelType::GlimmetTree_A, 1)},
        {'H', BlockOf(PanelType::GlimmetTree_B, 1)},
        {'I', BlockOf(PanelType::GlimmetTree_C, 1)},
        {'J', BlockOf(PanelType::GlimmetTree_D, 1)},
        {'S', Piece(ItemType::Normal, ColorType::Rnd,
                    {BeltLayer(ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)})},
        {'M', Piece(ItemType::Normal, ColorType::Rnd,
                    {BeltLayer(ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)})},
        {'N', Piece(ItemType::Normal, ColorType::Rnd,
                    {BeltLayer(ConveyerBeltType::End, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)})},
    };
    return legend;
}

// Adds a 2 by 1 stele under covers of one layer, its anchor at (x, y).
inline void AddStele(Stage& stage, int x, int y) {
    const int anchor = x + 9 * y;
    for (int i : {anchor, anchor + 1}) {
        auto& layers = stage.panels[static_cast<std::size_t>(i)].listinfo;
        layers.push_back({PanelType::Stele, 1, anchor, ""});
        layers.push_back({PanelType::Stele_Hide, 1, 0, ""});
    }
}

}  // namespace matchtest
