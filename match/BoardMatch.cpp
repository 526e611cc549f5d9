// Match finding of a cell: the straight walk, the horizontal and vertical runs, the 2 by 2
// square and the combined test of the swap. They only look; the scratch fields of the cell
// (MatchItemList, TempList, NextBoard, c_*, checkboard) are the only state they change, so
// the result list of FindMatchesAround is valid until the next call on the same cell.
#include <algorithm>

#include "match/Board.h"
#include "pieces/Item.h"

bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) {
    checkboard = (*this)[dir];
    return PassesRunTest(checkboard, color);
}

void Board::FindMatchesLine(std::vector<Board*>& list, SQR_DIR first, SQR_DIR second) {
    list.clear();
    if (!m_Item) return;
    FindMatches_Dir_Recursive(m_Item->m_Color, list, first);
    FindMatches_Dir_Recursive(m_Item->m_Color, list, second);
    if (list.size() <= 1) list.clear();
}

void Board::FindMatchesHorizontal(std::vector<Board*>& listx) { FindMatchesLine(listx, SQR_DIR::LEFT, SQR_DIR::RIGHT); }

void Board::FindMatchesVertical(std::vector<Board*>& listy) { FindMatchesLine(listy, SQR_DIR::TOP, SQR_DIR::BOTTOM); }

void Board::FindMatchesSquare(std::vector<Board*>& listsquare) {
    listsquare.clear();
    if (!m_Item) return;
    const ColorType color = m_Item->m_Color;
    c_top = CheckColorMatch(color, SQR_DIR::TOP);
    c_bottom = CheckColorMatch(color, SQR_DIR::BOTTOM);
    c_left = CheckColorMatch(color, SQR_DIR::LEFT);
    c_right = CheckColorMatch(color, SQR_DIR::RIGHT);
    FindSquareCorner(listsquare, color);
}

void Board::FindSquareCorner(std::vector<Board*>& listsquare, ColorType color) {
    if (c_top && c_left && CheckColorMatch(color, SQR_DIR::TOPLEFT)) {
        listsquare = {Top(), Left(), TopLeft()};
    } else if (c_top && c_right && CheckColorMatch(color, SQR_DIR::TOPRIGHT)) {
        listsquare = {Top(), Right(), TopRight()};
    } else if (c_bottom && c_left && CheckColorMatch(color, SQR_DIR::BOTTOMLEFT)) {
        listsquare = {Bottom(), Left(), BottomLeft()};
    } else if (c_bottom && c_right && CheckColorMatch(color, SQR_DIR::BOTTOMRIGHT)) {
        listsquare = {Bottom(), Right(), BottomRight()};
    }
}

const std::vector<Board*>& Board::FindMatchesAround(int matches) {
    MatchItemList.clear();
    if (!m_Item || !m_Item->Match) return MatchItemList;
    const ColorType color = m_Item->m_Color;
    auto appendNew = [this] {
        for (Board* bd : TempList) {
            if (std::find(MatchItemList.begin(), MatchItemList.end(), bd) == MatchItemList.end()) MatchItemList.push_back(bd);
        }
    };
    // Each walk's first step is the square's test of that side: a side passes when its
    // walk took a cell.
    TempList.clear();
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::LEFT);
    const bool left = !TempList.empty();
    std::size_t before = TempList.size();
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::RIGHT);
    const bool right = TempList.size() > before;
    if (static_cast<int>(TempList.size()) >= matches) appendNew();
    TempList.clear();
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::TOP);
    const bool top = !TempList.empty();
    before = TempList.size();
    FindMatches_Dir_Recursive(color, TempList, SQR_DIR::BOTTOM);
    const bool bottom = TempList.size() > before;
    if (static_cast<int>(TempList.size()) >= matches) appendNew();
    // The square test as FindMatchesSquare makes it, its side tests already known.
    TempList.clear();
    c_top = top;
    c_bottom = bottom;
    c_left = left;
    c_right = right;
    checkboard = (*this)[SQR_DIR::RIGHT];
    FindSquareCorner(TempList, color);
    if (TempList.size() > 2) appendNew();
    return MatchItemList;
}
