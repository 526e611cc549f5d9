/*
 * Plays the part of an online game service with files in one folder: JSON objects for achievements
 * and leaderboards, and a data file plus a metadata file for each saved game. Requests with a
 * completion copy their arguments into an event posted through Later, and the sign-in state, fault
 * switches and names are checked when that event runs, not when the call is made. The reports then
 * read the whole JSON object, change one entry and write it all back. Authenticate must have
 * succeeded first, or the other requests complete with ok false.
 */
#include "platform/sdk/games/GameServicesSdk.h"

#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkEvents.h"
#include "platform/sdk/SdkSlot.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/UserData.h"

namespace engine {

namespace {

constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kLeaderboardsFile = "leaderboards.json";

// Gives nullopt when there is no regular file or it cannot be read, which differs from an existing
// empty file, whose result is an empty string.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// A JSON object kept in the folder; a damaged one is moved aside (logged) and read as empty.
nlohmann::json ReadObject(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadWhole(file);
    if (!text) return nlohmann::json::object();
    // Nesting is checked before the parser sees the text. The parser is told not to throw, so bad
    // text yields a discarded value, which fails is_object just as a valid array or number does.
    if (JsonNestingFault(*text).empty()) {
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_object()) return doc;
    }
    std::string error;
    Log::Error("game services: " + file.filename().string() + " is damaged; moved aside and started empty");
    // Moving the damaged file away keeps its contents from being overwritten by the next
    // WriteObject to the same path. If the move fails, that is logged and the caller still gets an
    // empty object.
    if (!AtomicFile::MoveAside(file, error)) Log::Error("game services: " + error);
    return nlohmann::json::object();
}

bool WriteObject(const std::filesystem::path& file, const nlohmann::json& doc) {
    std::string error;
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw on an id or description holding such bytes.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (AtomicFile::Replace(file, text, error)) return true;
    Log::Error("game services: " + error);
    return false;
}

}  // namespace

GameServicesSdk::~GameServicesSdk() = default;

GameServicesSdk* GameServicesSdk::Get() { return SdkSlot<GameServicesSdk, GameServicesLocal>::Get(); }

std::shared_ptr<GameServicesSdk> GameServicesSdk::Set(std::shared_ptr<GameServicesSdk> sdk) {
    return SdkSlot<GameServicesSdk, GameServicesLocal>::Set(std::move(sdk));
}

GameServicesLocal* GameServicesLocal::Current() { return dynamic_cast<GameServicesLocal*>(Get()); }

std::filesystem::path GameServicesLocal::Folder() {
    const std::string folder = Settings::Get("games.cloud_folder");
    return folder.empty() ? UserData::Folder() / "cloud" : std::filesystem::path(folder);
}

// Tests plain ASCII ranges, so the locale has no say and accented letters fail. "slot_1" passes,
// while "slot.1" and "../a" fail on the dot. The length counts bytes.
bool GameServicesLocal::ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool ok = letter || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

template <class F>
void GameServicesLocal::Later(F event) {
    // The events capture this, so the weak_ptr is tested first: once the object is destroyed the
    // event is dropped and its completion is never called.
    SdkEvents::Post([alive = std::weak_ptr<int>(m_Alive), event = std::move(event)]() mutable {
        if (!alive.expired()) event();
    });
}

void GameServicesLocal::Authenticate(SignInDone done) {
    Later([this, done = std::move(done)] {
        // A failed attempt also signs out a player who was signed in. The state is set before done
        // runs, so the completion can already make signed-in calls.
        m_SignedIn = !signInFails;
        if (done) done(m_SignedIn, m_SignedIn ? "" : "the local player could not sign in");
    });
}

std::map<std::string, double> GameServicesLocal::Achievements() const {
    std::map<std::string, double> out;
    const nlohmann::json doc = ReadObject(Folder() / kAchievementsFile);
    for (const auto& [id, value] : doc.items()) {
        if (value.is_number()) out[id] = value.get<double>();
    }
    return out;
}

std::map<std::string, std::int64_t> GameServicesLocal::Leaderboards() const {
    std::map<std::string, std::int64_t> out;
    const nlohmann::json doc = ReadObject(Folder() / kLeaderboardsFile);
    for (const auto& [id, value] : doc.items()) {
        // Fractional numbers do not count as scores: 12 is listed, 12.0 and "12" are left out.
        if (value.is_number_integer()) out[id] = value.get<std::int64_t>();
    }
    return out;
}

void GameServicesLocal::ReportProgress(const std::string& id, double progress, ReportDone done) {
    Later([this, id, progress, done = std::move(done)] {
        bool ok = m_SignedIn && !id.empty();
        if (ok) {
            // Progress only rises: a report repeated (or older) leaves the stored entry as it is.
            const std::filesystem::path file = Folder() / kAchievementsFile;
            nlohmann::json doc = ReadObject(file);
            // contains must come first, because operator[] on a non-const object would insert a
            // null entry for a missing id. An entry that is not a number counts as 0.
            const double old = doc.contains(id) && doc[id].is_number() ? doc[id].get<double>() : 0.0;
            // With 50 stored, a report of 30 writes nothing and still succeeds, while 70 replaces
            // it. An id not yet stored is written even at 0, and a negative first report is stored
            // as 0.
            if (!doc.contains(id) || progress > old) {
                doc[id] = progress > old ? progress : old;
                ok = WriteObject(file, doc);
            }
        }
        if (done) done(ok);
    });
}

// Adds to the same stored number that ReportProgress raises: 2 stored and 3 steps give 5. Unlike a
// repeated progress report, a repeated call counts again. Zero or negative steps are refused, so
// the number cannot fall.
void GameServicesLocal::IncrementAchievement(const std::string& id, int steps, ReportDone done) {
    Later([this, id, steps, done = std::move(done)] {
        bool ok = m_SignedIn && !id.empty() && steps > 0;
        if (ok) {
            const std::filesystem::path file = Folder() / kAchievementsFile;
            nlohmann::json doc = ReadObject(file);
            const double old = doc.contains(id) && doc[id].is_number() ? doc[id].get<double>() : 0.0;
            doc[id] = old + steps;
            ok = WriteObject(file, doc);
        }
        if (done) done(ok);
    });
}

void GameServicesLocal::ReportScore(const std::string& id, std::int64_t score, ReportDone done) {
    Later([this, id, score, done = std::move(done)] {
        bool ok = m_SignedIn && !id.empty();
        if (ok) {
            const std::filesystem::path file = Folder() / kLeaderboardsFile;
            nlohmann::json doc = ReadObject(file);
            // The first score is stored whatever its value, even a negative one, and so is one
            // that finds a non-integer entry. After that only a higher score is written; an equal
            // or lower one succeeds without a write.
            if (!doc.contains(id) || !doc[id].is_number_integer() || score > doc[id].get<std::int64_t>()) {
                doc[id] = score;
                ok = WriteObject(file, doc);
            }
        }
        if (done) done(ok);
    });
}

// Takes effect at once instead of through Later, as there is no completion to deliver.
void GameServicesLocal::ShowLeaderboardUI(const std::string& id) {
    ++leaderboardScreens;
    lastLeaderboardShown = id;
}

void GameServicesLocal::OpenSavedGame(const std::string& name, OpenDone done) {
    Later([this, name, done = std::move(done)] {
        SavedGame game;
        game.name = name;
        const bool ok = m_SignedIn && !openFails && ValidName(name);
        if (ok) {
            // A missing .meta file reads as an empty object, so a name never committed opens with
            // success, an empty description and 0 ms. Fields of the wrong type likewise keep those
            // defaults. The data file is not touched here.
            nlohmann::json meta = ReadObject(Folder() / (name + ".meta"));
            if (meta.contains("description") && meta["description"].is_string()) {
                game.description = meta["description"].get<std::string>();
            }
            if (meta.contains("playedTimeMs") && meta["playedTimeMs"].is_number_integer()) {
                game.playedTimeMs = meta["playedTimeMs"].get<std::int64_t>();
            }
        } else if (!ValidName(name)) {
            Log::Error("game services: a saved game's name may hold letters, digits, '_' and '-' only");
        }
        if (done) done(ok, game);
    });
}

// Only the name of the passed game is used, and it is checked again because a caller can fill in a
// SavedGame without opening it.
void GameServicesLocal::ReadSavedGame(const SavedGame& game, ReadDone done) {
    Later([this, game, done = std::move(done)] {
        std::string bytes;
        bool ok = m_SignedIn && !readFails && ValidName(game.name);
        if (ok) {
            // A saved game never written yet reads as empty.
            bytes = ReadWhole(Folder() / (game.name + ".save")).value_or("");
        }
        if (done) done(ok, bytes);
    });
}

void GameServicesLocal::CommitSavedGame(const SavedGame& game, const std::string& bytes, const SavedGameChange& change,
                                        OpenDone done) {
    Later([this, game, bytes, change, done = std::move(done)] {
        // The completion gets the new metadata in place of what the caller's game held, even when
        // the commit fails, so ok must be checked first.
        SavedGame written = game;
        written.description = change.description;
        written.playedTimeMs = change.playedTimeMs;
        bool ok = m_SignedIn && !writeFails && ValidName(game.name);
        if (ok) {
            std::string error;
            ok = AtomicFile::Replace(Folder() / (game.name + ".save"), bytes, error);
            if (!ok) Log::Error("game services: " + error);
        }
        // The metadata is written only after the data file was replaced, so a failed save leaves
        // the .meta file as it was. Success needs both writes.
        if (ok) {
            const nlohmann::json meta{{"description", change.description}, {"playedTimeMs", change.playedTimeMs}};
            ok = WriteObject(Folder() / (game.name + ".meta"), meta);
        }
        if (done) done(ok, written);
    });
}

}  // namespace engine
