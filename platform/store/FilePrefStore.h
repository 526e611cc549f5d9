// The preference store kept in one file, so the player's progress survives a restart and a
// killed process. Every write (once per frame that changed something, see PrefStore.h)
// rewrites the file atomically: the whole content goes to a temporary file beside it, which
// is flushed to disk and renamed over the old one (then the folder is flushed too), so the
// file on disk is always either the old or the new content, never half of one. A store that
// goes away writes what is still waiting first. Temporary files are named per process
// ("<name>.tmp-<pid>"); ones left by a killed process are removed when the store is opened:
// those whose process no longer runs, and those older than StaleTemporaryAge (their pid went
// to another process). Another running copy's temporary is left alone, so its write still
// completes.
//
// File format (UTF-8 text):
//   line 1   "sweetmatch-prefs 1 " + SHA-256 of the rest of the file in hexadecimal
//   then     one line per entry: type letter ("s" text, "i" integer, "f" fraction), TAB,
//            key, TAB, value; in keys and texts "\\", TAB, LF and CR are written as
//            "\\\\", "\\t", "\\n", "\\r".
// A file that does not read back exactly (cut short, garbled, wrong checksum, unknown
// version) is damaged: it is renamed aside to "<name>.damaged-<UTC time>", an error is
// logged, and the store starts empty; the damaged copy is never overwritten. When even
// renaming it fails, the store refuses to write so the only copy stays as it is.
// Values are never logged.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/PrefStore.h"

namespace engine {

class FilePrefStore final : public PrefStore {
public:
    enum class LoadState {
        Fresh,    // no file yet
        Loaded,   // the file read back whole
        Damaged,  // the file was damaged and has been kept aside
        Blocked,  // the file was damaged or unreadable and could not be moved: no writes
    };

    // A temporary file this old is left over whatever its pid: writes take moments.
    static constexpr std::chrono::minutes StaleTemporaryAge{10};

    explicit FilePrefStore(std::filesystem::path file);
    ~FilePrefStore() override;

    const std::filesystem::path& File() const { return m_File; }
    LoadState State() const { return m_State; }
    // Where a damaged file was kept, when it was.
    const std::optional<std::filesystem::path>& DamagedCopy() const { return m_DamagedCopy; }

    // The text the store writes for some content, and its reader (nullopt when damaged).
    static std::string Serialize(const std::map<std::string, Value>& values);
    static std::optional<std::map<std::string, Value>> Parse(const std::string& text);

protected:
    bool Commit() override;

private:
    void Load();
    void KeepAside(const std::string& why);
    void RemoveStaleTemporaries();
    // Whether the temporary at path, named for the process pidText, is left over.
    static bool IsStaleTemporary(const std::filesystem::path& path, std::string_view pidText);

    std::filesystem::path m_File;
    LoadState m_State = LoadState::Fresh;
    std::optional<std::filesystem::path> m_DamagedCopy;
};

}  // namespace engine
