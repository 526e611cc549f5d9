#include "meta/RewardBox.h"

void RewardBox::ReStart() {
    ++m_ReStartCount;
    m_Shown = false;
}

void RewardBox::Close() {
    ++m_CloseCount;
    m_Shown = false;
}
