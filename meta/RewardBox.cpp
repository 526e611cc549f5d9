#include "meta/RewardBox.h"

#include "platform/core/Recorder.h"

void RewardBox::ReStart() {
    engine::RecordCall("RewardBox", "ReStart");
    m_Shown = false;
}

void RewardBox::Close() {
    engine::RecordCall("RewardBox", "Close");
    m_Shown = false;
}
