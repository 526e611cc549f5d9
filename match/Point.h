// A cell coordinate of the board (column x, row y), as the stage set-up hands the cells with
// a background layer to the board outline.
#pragma once

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};
