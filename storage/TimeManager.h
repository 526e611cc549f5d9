// The game's wall-clock rules.
//
// Day gates: an offer or reset that may come again only some days after it was last set. A
// gate is the local date and time "yyyy/MM/dd HH:mm:ss" (24-hour clock) in the plain platform
// preferences, written as now plus n days of the local calendar (so a gate set at 23:00 opens
// at 23:00, not at midnight) and saved at once. A check is true when the text is missing or
// does not read as such a date, or when it is earlier than now.
//
// Cool-downs: the special-mission timer ("MissionTime") and the free-coin timer
// ("FreeCoinTime"), each the tick count of its end in the secure preferences, 0 for none. A
// tick count is the number of 100 ns intervals since 1 January of year 1 of the local
// calendar. A one-second tick refreshes their labels on the world map and in the shop and
// ends them when due.
//
// Times are the device's local time as it reports it (localtime_r). The clock can be
// replaced (SetClock) so that tests set the time.
//
// A plain manager object (no scene object yet: the start-up loading sequence that drives it
// comes with the game's loading screen): Instance() gives the one registered by Awake, else
// one made on first use (platform/core/Singleton.h), freed by the static resets; the frame
// drives the one-second tick through Update(deltaSeconds).
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "storage/TimerLabels.h"

class TimeManager {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A local calendar date and time of day.
    struct LocalTime {
        int year = 1;
        int month = 1;  // 1-12
        int day = 1;    // 1-31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int microsecond = 0;
    };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr float duringtime = 86400.0f;  // one day in seconds

    static TimeManager* Instance();
    void Awake();
    void OnDestroy();
    // Forgets the instance, the handler slots and a replaced clock (teardown and tests).
    static void ResetStatics();

    // --- clock and local time -------------------------------------------------------------
    static void SetClock(Clock clock);  // an empty clock puts the system clock back
    static std::chrono::system_clock::time_point Now();
    static LocalTime ToLocal(std::chrono::system_clock::time_point when);
    static LocalTime LocalNow() { return ToLocal(Now()); }
    static std::int64_t Ticks(const LocalTime& time);
    static std::int64_t NowTicks() { return Ticks(LocalNow()); }
    // The same time of day, days later on the calendar.
    static LocalTime AddDays(const LocalTime& time, int days);
    // "yyyy/MM/dd HH:mm:ss"; ParseDate reads exactly that form of a valid date and time.
    static std::string FormatDate(const LocalTime& time);
    static std::optional<LocalTime> ParseDate(std::string_view text);

    // --- day gates --------------------------------------------------------------------------
    bool AddFreeCheck() const;        // "AddFreeDate"
    void AddFreeSetting();            // now + 1 day
    bool SuperSaleDayChk() const;     // "SuperSaleDay"
    void SuperSaleDaySetting();       // now + 5 days
    bool MissionDayChk() const;       // "MissionDay"
    void MissionDaySetting();         // now + 3 days
    bool DailyCheck() const;          // "dailyRewardDate"
    void DailySetting();              // now + 1 day

    // --- cool-downs ---------------------------------------------------------------------------
    // Type 1 stores "MissionTime" = now + one day; every type then saves the secure store.
    void SetSaleTimer(int type);
    // Reads both cool-downs, arms their flags and starts the one-second tick (its first pass
    // runs at once).
    void Init();
    // True when the cool-down ending at `time` (ticks) is over.
    bool CheckCoolTime(std::int64_t time) const;
    // The countdown text to `time`; once it is over, ends the cool-down of that type (1 the
    // special mission, 3 the free coins) and gives no text (an empty string).
    std::string RefreshTimer(std::int64_t time, int type);
    // "mm:ss" below one hour, "hh:mm:ss" from one hour on; a negative count shows as 0.
    static std::string MakeTimeFromSecond(int Now);

    // Advances the one-second tick by a frame's time: one pass once a second has gone by.
    void Update(float deltaSeconds);
    // One pass of the tick: the mission label, then the free-coin labels.
    void TimerTick();

    bool timemanagerInitchk = false;
    std::int64_t m_missionremaintime = 0;
    std::int64_t m_freecointime = 0;
    bool supersaletimechk = false;  // nothing sets it
    bool missiontimechk = false;
    bool freecoinchk = false;
    std::string strTime;  // nothing reads or writes it

    // Called when the free-coin cool-down ends while an advertisement is ready; the shown
    // free-coin button puts its ready-look handler here and clears it when hidden.
    static inline std::function<void()> FreeCoinDisplay;
    // Filled by the free-coin button; nothing calls it.
    static inline std::function<void(const std::string&)> FreeCoinTimeDisplay;

    // Plugged in by the game at start-up (the screens and the advertisement front live in the
    // layers above): the world map's HUD (WorldMapUI.instance) and the shop popup
    // (ShopPop.instance) while they exist, and whether a rewarded advertisement is ready
    // (AdManager.IsAdReady). Unset, there is no screen and no advertisement.
    static inline std::function<TimerLabels*()> WorldMapLabels;
    static inline std::function<TimerLabels*()> ShopPopLabels;
    static inline std::function<bool()> IsAdReady;

private:
    static bool GateOpen(const char* key);
    static void SetGate(const char* key, int days);
    static bool AdReady();
    static TimerLabels* MapLabels();
    static TimerLabels* ShopLabels();
    void EndFreeCoinCoolTime();
    void EndMissionCoolTime();

    bool m_TickRunning = false;
    float m_TickElapsed = 0.0f;
};
