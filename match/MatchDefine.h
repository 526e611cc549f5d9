// The board's fixed sizes: 9 by 9 cells, six ordinary colours, a cell pitch of 0.72 world
// units.
#pragma once

class MatchDefine {
public:
    static constexpr int MaxX = 9;
    static constexpr int MaxY = 9;
    static constexpr int MaxColor = 6;
    static constexpr float BoardWidth = 0.72f;
    static constexpr float BoardHeight = 0.72f;

    MatchDefine() = default;
};
