// The daily hot-time reward's check: three windows of the UTC day (hours 2-4, 10-12 and
// 19-21, both ends included), each granting the daily-reward popup once a day. The check
// runs once a run, at loading, on the network time (NetworkTime).
//
// The day of the last check is kept as a whole UTC date (yyyymmdd) in the save's
// HotTimeDay, so the same day of another month is another day. A value written as a bare
// day of the month by an older save counts as another day: the flags reset once.
#pragma once
#include <functional>

#include "shell/NetworkTime.h"

class GameData;

class HotTime {
public:
    // The window (1 to 3) that contains the hour of the day, or 0.
    static int WindowOf(int hour);
    // The UTC date of a time as yyyymmdd.
    static int DateOf(NetworkTime::DateTime time);

    // The check at `now`: a new date resets the three window flags (save and store); when
    // `now` lies in a window not yet taken that day, the window is marked taken (save and
    // store) and the result is true: a daily reward is due.
    static bool Check(GameData& save, NetworkTime::DateTime now);

    // Asks the network time, logs "현재 시간 : " and the time, and runs Check on the save of
    // GameManager::Instance; done gets the result on a later frame (false when there is no
    // game manager by then). Whether the device is online is the caller's test.
    static void GetCurrentTime(std::function<void(bool rewardDue)> done);
};
