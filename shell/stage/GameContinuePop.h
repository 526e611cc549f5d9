// The continue offer (popup index 4): the match controller writes which offer to show and
// how often this play has failed before it pushes the popup; the popup prices the continue
// from them.
//
// Stand-in until the continue popup is built: only the two fields the match engine writes.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"

class GameContinuePop : public engine::Component {
public:
    std::int32_t continueType = 0;
    std::int32_t failCnt = 0;
};
