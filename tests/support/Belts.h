// Conveyer segments for picture boards: the stage entry of one segment, its addData the
// record's JSON as the level editor writes it.
//
//   {'s', Piece(ItemType::Normal, ColorType::RED, {BeltLayer(ConveyerBeltType::Start,
//                                                  ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0)})}
#pragma once
#include "storage/ConveyerBeltInfo.h"
#include "storage/Stage.h"

namespace matchtest {

inline PanelData BeltLayer(ConveyerBeltType type, ConveyerBeltDir in, ConveyerBeltDir out, int index) {
    ConveyerBeltInfo info;
    info.Type = type;
    info.Dir_In = in;
    info.Dir_Out = out;
    info.WaropIndex = index;
    return {PanelType::ConveyerBelt, 1, 0, info.ToJson()};
}

}  // namespace matchtest
