// The drop lists of the stage set-up for board tests: after BuildBoard, SetDropLists fills
// m_ListDropStart (the cells marked List in index order, else the end of every drop line)
// and m_ListDropHead (the cells where pieces enter a line), as a stage start does.
//
//   Build({...});
//   matchtest::SetDropLists(*scene->match);
#pragma once
#include "match/Board.h"
#include "match/MatchManager.h"

namespace matchtest {

inline void SetDropLists(MatchManager& match) {
    match.m_ListDropStart.clear();
    for (Board* cell : match.m_ListBoard) {
        if (cell->isListDrop) match.m_ListDropStart.push_back(cell);
    }
    if (match.m_ListDropStart.empty()) match.GetBoardDropStartSetting();
    match.m_ListDropHead.clear();
    match.GetGravitySetting();
}

}  // namespace matchtest
