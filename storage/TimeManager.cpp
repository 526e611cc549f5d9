/*
 * Keeps the game's day gates and cool-downs against one replaceable clock. A day gate is a date
 * string in PlayerPrefs, written by SetGate and compared with the present by GateOpen; a cool-down
 * is an end time in ticks in SecurityPlayerPrefs. Init loads the two end times and decides which
 * are running, Update then calls TimerTick about once a second, and RefreshTimer gives the label
 * text or runs the end steps.
 */
#include "storage/TimeManager.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/store/PlayerPrefs.h"
#include "storage/CurrentSave.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {

TimeManager::Clock& CurrentClock() {
    static TimeManager::Clock clock;
    return clock;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from 1 March, which puts the leap day last: January and February belong to
    // the year before. 1970-01-01 becomes year 1969, era 4, year 369 of the era, day 306, and
    // 584388 + 135080 - 719468 gives 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // doe 146096, they give 145999 / 365 = 399; without them the result would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `width` digits at `pos` of text.
bool Digits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
    if (pos + width > text.size()) return false;
    // Checked digit by digit because from_chars would accept a leading minus, as in "-1".
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return ec == std::errc() && ptr == text.data() + pos + width;
}

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    // On overflow the true difference lies above the range when b is negative and below it
    // otherwise, so b's sign picks the limit.
    if (__builtin_sub_overflow(a, b, &out)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

}  // namespace

// --- instance -----------------------------------------------------------------------------

TimeManager* TimeManager::Instance() { return engine::SingletonSlot<TimeManager>::FindOrCreate(); }

void TimeManager::Awake() { engine::SingletonSlot<TimeManager>::Set(this); }

void TimeManager::OnDestroy() { engine::SingletonSlot<TimeManager>::Clear(this); }

void TimeManager::ResetStatics() {
    engine::SingletonSlot<TimeManager>::Set(nullptr);
    FreeCoinDisplay = nullptr;
    FreeCoinTimeDisplay = nullptr;
    CurrentClock() = nullptr;
}

// --- clock and local time -----------------------------------------------------------------

void TimeManager::SetClock(Clock clock) { CurrentClock() = std::move(clock); }

std::chrono::system_clock::time_point TimeManager::Now() {
    const auto& clock = CurrentClock();
    return clock ? clock() : std::chrono::system_clock::now();
}

TimeManager::LocalTime TimeManager::ToLocal(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(when.time_since_epoch());
    // duration_cast truncates toward zero: 0.25 s before 1970 gives 0 seconds and -250000
    // microseconds, which the step below turns into -1 and 750000.
    auto secs = duration_cast<seconds>(since);
    auto micros = since - secs;
    if (micros.count() < 0) {  // before 1970: keep the fraction positive
        secs -= seconds(1);
        micros += seconds(1);
    }
    const std::time_t t = static_cast<std::time_t>(secs.count());
    std::tm tm{};
    LocalTime out;
    if (localtime_r(&t, &tm) == nullptr) return out;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as :59
    out.microsecond = static_cast<int>(micros.count());
    return out;
}

// Counts from 0001-01-01 00:00:00 on the given wall clock, with no UTC offset; a microsecond is
// ten ticks, so a tick is 100 ns.
std::int64_t TimeManager::Ticks(const LocalTime& time) {
    constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;
    const std::int64_t days = DaysFromCivil(time.year, time.month, time.day) - DaysFromCivil(1, 1, 1);
    const std::int64_t seconds = time.hour * 3600LL + time.minute * 60LL + time.second;
    return days * kTicksPerDay + seconds * kTicksPerSecond + time.microsecond * 10LL;
}

// Goes through the day number so that month and year ends carry: 2024-01-30 plus 3 days is
// 2024-02-02. The time of day is kept.
TimeManager::LocalTime TimeManager::AddDays(const LocalTime& time, int days) {
    LocalTime out = time;
    CivilFromDays(DaysFromCivil(time.year, time.month, time.day) + days, out.year, out.month, out.day);
    return out;
}

std::string TimeManager::FormatDate(const LocalTime& time) {
    std::tm tm{};
    tm.tm_year = time.year - 1900;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y/%m/%d %H:%M:%S", &tm);
    return std::string(buffer, n);
}

std::optional<TimeManager::LocalTime> TimeManager::ParseDate(std::string_view text) {
    // yyyy/MM/dd HH:mm:ss
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    LocalTime t;
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
        !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) || !Digits(text, 17, 2, t.second)) {
        return std::nullopt;
    }
    // The month test must come before DaysInMonth, which indexes its array with month - 1.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

// --- day gates ----------------------------------------------------------------------------

bool TimeManager::GateOpen(const char* key) {
    const auto stored = ParseDate(engine::PlayerPrefs::Store().GetString(key, ""));
    if (!stored) return true;  // missing or unreadable: the gate counts as open
    // Strictly later: a gate set for 1 day at 09:00:00 stores 09:00:00 of the next day and opens
    // just after that moment, not at midnight.
    return Ticks(*stored) < NowTicks();
}

void TimeManager::SetGate(const char* key, int days) {
    auto& store = engine::PlayerPrefs::Store();
    store.SetString(key, FormatDate(AddDays(LocalNow(), days)));
    store.Save();
}

// Each check and the setter below it share one key and must be renamed together; a date stored
// under the old name is then no longer found, and the gate counts as open.
bool TimeManager::AddFreeCheck() const { return GateOpen("AddFreeDate"); }
void TimeManager::AddFreeSetting() { SetGate("AddFreeDate", 1); }
bool TimeManager::SuperSaleDayChk() const { return GateOpen("SuperSaleDay"); }
void TimeManager::SuperSaleDaySetting() { SetGate("SuperSaleDay", 5); }
bool TimeManager::MissionDayChk() const { return GateOpen("MissionDay"); }
void TimeManager::MissionDaySetting() { SetGate("MissionDay", 3); }
bool TimeManager::DailyCheck() const { return GateOpen("dailyRewardDate"); }
void TimeManager::DailySetting() { SetGate("dailyRewardDate", 1); }

// --- cool-downs ---------------------------------------------------------------------------

bool TimeManager::AdReady() { return IsAdReady && IsAdReady(); }

TimerLabels* TimeManager::MapLabels() { return WorldMapLabels ? WorldMapLabels() : nullptr; }
TimerLabels* TimeManager::ShopLabels() { return ShopPopLabels ? ShopPopLabels() : nullptr; }

// Only type 1 starts a timer, ending duringtime seconds from now. The end time goes to storage
// alone; m_missionremaintime takes it at the next Init.
void TimeManager::SetSaleTimer(int type) {
    if (type == 1) {
        const auto day = static_cast<std::int64_t>(duringtime) * kTicksPerSecond;
        SecurityPlayerPrefs::SetLong("MissionTime", NowTicks() + day);
    }
    SecurityPlayerPrefs::Save();
}

void TimeManager::Init() {
    timemanagerInitchk = true;
    m_missionremaintime = SecurityPlayerPrefs::GetLong("MissionTime", 0);
    m_freecointime = SecurityPlayerPrefs::GetLong("FreeCoinTime", 0);
    // A missing key reads as 0, which is long past, so the cool-down starts out as not running.
    missiontimechk = !CheckCoolTime(m_missionremaintime);
    freecoinchk = !CheckCoolTime(m_freecointime) && AdReady();
    m_TickRunning = true;
    m_TickElapsed = 0.0f;
    // Needs the flags and end times set above; it fills the labels at once instead of a second
    // later.
    TimerTick();
}

bool TimeManager::CheckCoolTime(std::int64_t time) const { return time <= NowTicks(); }

std::string TimeManager::RefreshTimer(std::int64_t time, int type) {
    // The stored time can be any 64-bit value, so both the subtraction and the cast to int below
    // are clamped.
    const std::int64_t left = SaturatingSub(time, NowTicks()) / kTicksPerSecond;  // toward zero
    const int seconds = left > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                        : left < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                                 : static_cast<int>(left);
    std::string text = MakeTimeFromSecond(seconds);
    // Tested in ticks, not whole seconds: with half a second left the text is "00:00" and the
    // cool-down still runs. At or past the end time the end steps run and the caller gets an empty
    // text for its label.
    if (!CheckCoolTime(time)) return text;
    if (type == 3) EndFreeCoinCoolTime();
    if (type == 1) EndMissionCoolTime();
    return std::string();
}

void TimeManager::EndFreeCoinCoolTime() {
    engine::Log::Info("광고 쿨타임 종료 freecoinchk 111111:::::::::::::::::::::::::");
    if (!freecoinchk) return;  // already ended: each cool-down ends once
    engine::Log::Info("광고 쿨타임 종료 freecoinchk 22222222222:::::::::::::::::::::::::");
    if (AdReady()) {
        if (FreeCoinDisplay) {
            FreeCoinDisplay();
        } else {
            if (TimerLabels* map = MapLabels()) map->freecoindisplay();
            if (TimerLabels* shop = ShopLabels()) shop->freecoindisplay();
        }
    }
    // The flag stops further ticks; the zeroed time makes the second RefreshTimer of the same tick
    // see the cool-down as over.
    freecoinchk = false;
    m_freecointime = 0;
    SecurityPlayerPrefs::SetLong("FreeCoinTime", 0);

    const auto rows = static_cast<std::int64_t>(TableDataManager::Instance()->m_FreeRewardlist.size());
    GameData* save = CurrentSave::Save();
    const std::int32_t current =
        save != nullptr ? save->FreeRewardnowindex : SecurityPlayerPrefs::GetInt("FreeRewardnowindex", 0);
    // Moves to the next free-reward row and wraps: with 3 rows 0, 1, 2, 0. An empty list or a
    // negative stored index gives 0, and the 64-bit sum cannot overflow at the largest int.
    std::int64_t next = current + 1LL;
    if (next >= rows || next < 0) next = 0;
    if (save != nullptr) save->FreeRewardnowindex = static_cast<std::int32_t>(next);
    SecurityPlayerPrefs::SetInt("FreeRewardnowindex", static_cast<std::int32_t>(next));
}

void TimeManager::EndMissionCoolTime() {
    missiontimechk = false;
    if (TimerLabels* map = MapLabels()) map->SetMissionIconActive(false);
    SecurityPlayerPrefs::SetLong("MissionTime", 0);
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
}

// Below an hour gives minutes and seconds, 3599 as "59:59"; from there hours lead, 3725 as
// "01:02:05". Negative input shows "00:00".
std::string TimeManager::MakeTimeFromSecond(int Now) {
    const int n = Now < 0 ? 0 : Now;
    char buffer[32];
    if (n < 3600) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", n / 60, n % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", n / 3600, n / 60 % 60, n % 60);
    }
    return buffer;
}

// --- the one-second tick ------------------------------------------------------------------

void TimeManager::Update(float deltaSeconds) {
    if (!m_TickRunning) return;
    m_TickElapsed += deltaSeconds;
    // One tick at most per call, even after a 5-second frame; the labels stay right because
    // RefreshTimer works from the clock, not from summed frames.
    if (m_TickElapsed < 1.0f) return;
    m_TickElapsed = 0.0f;  // the next second counts from this pass, as a one-second wait does
    TimerTick();
}

void TimeManager::TimerTick() {
    if (missiontimechk) {
        const std::string text = RefreshTimer(m_missionremaintime, 1);
        if (TimerLabels* map = MapLabels()) map->missiontimedisplay(text);
    }
    if (freecoinchk) {
        const std::string map = RefreshTimer(m_freecointime, 3);
        if (TimerLabels* labels = MapLabels()) labels->freecointimedisplay(map);
        // The first call may have ended the cool-down. This one then reads the zeroed
        // m_freecointime, returns at the freecoinchk guard and gives an empty text, so the reward
        // index advances only once.
        const std::string shop = RefreshTimer(m_freecointime, 3);
        if (TimerLabels* labels = ShopLabels()) labels->freecointimedisplay(shop);
    }
}
