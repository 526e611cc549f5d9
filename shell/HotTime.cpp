/*
 * Decides whether a daily reward is due. The network time becomes a UTC date and hour: a changed
 * date resets the three window flags, and the hour picks the flag to take. Each change goes to
 * both the save object and the stored preferences, so the two stay in step.
 */
#include "shell/HotTime.h"

#include <utility>

#include "platform/core/Log.h"
#include "shell/GameManager.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {

struct Window {
    int first;
    int last;
    bool GameData::*flag;
    const char* key;
};
const Window kWindows[] = {
    {2, 4, &GameData::HotTimeHour1, "HotTimeHour1"},
    {10, 12, &GameData::HotTimeHour2, "HotTimeHour2"},
    {19, 21, &GameData::HotTimeHour3, "HotTimeHour3"},
};

}  // namespace

int HotTime::WindowOf(int hour) {
    for (int i = 0; i < 3; ++i) {
        // The hour is already cut to a whole number, so 04:59 still lies in the first window and
        // 05:00 does not.
        if (hour >= kWindows[i].first && hour <= kWindows[i].last) return i + 1;
    }
    return 0;
}

int HotTime::DateOf(NetworkTime::DateTime time) {
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    // 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

bool HotTime::Check(GameData& save, NetworkTime::DateTime now) {
    auto day = std::chrono::floor<std::chrono::days>(now);
    int hour = static_cast<int>(std::chrono::floor<std::chrono::hours>(now - day).count());
    int date = DateOf(now);
    // The test is for difference, not for a later date, so a clock that moves back a day resets
    // the flags too.
    if (date != save.HotTimeDay) {
        save.HotTimeDay = date;
        SecurityPlayerPrefs::SetInt("HotTimeDay", date);
        for (const Window& window : kWindows) {
            save.*window.flag = false;
            SecurityPlayerPrefs::SetBool(window.key, false);
        }
    }
    int index = WindowOf(hour);
    if (index == 0) return false;
    // WindowOf counts from 1: hour 11 gives 2, which is the entry at position 1.
    const Window& window = kWindows[index - 1];
    if (save.*window.flag) return false;
    save.*window.flag = true;
    SecurityPlayerPrefs::SetBool(window.key, true);
    return true;
}

void HotTime::GetCurrentTime(std::function<void(bool rewardDue)> done) {
    NetworkTime::Request([done = std::move(done)](NetworkTime::DateTime now, bool) {
        engine::Log::Info("현재 시간 : " + NetworkTime::ToText(now));
        bool due = GameManager::Instance != nullptr && Check(GameManager::Instance->m_GameData, now);
        if (done) done(due);
    });
}
