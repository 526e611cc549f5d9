// One picture of a stage block in the stage sources: the line of its keyword, then its rows
// of 9 cells (spaces between cells are ignored) with the line of each row.
#pragma once
#include <string>
#include <vector>

struct StagePicture {
    int line = 0;                 // line of the keyword
    std::vector<std::string> rows;
    std::vector<int> rowLines;    // line of each row
    bool wellFormed = true;       // 9 rows of 9 cells
};
