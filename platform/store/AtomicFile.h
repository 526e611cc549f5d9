// Replaces a file in the user's data folder all at once: the new content goes to a
// temporary file beside it ("<name>.tmp-<pid>"), is flushed to disk and renamed over the old
// file, so a reader (or a restart after a kill) finds either the old or the new content,
// never half of one. Missing parent folders are created. A damaged file can be moved aside
// under a dated name instead of being overwritten.
//
//   std::string error;
//   if (!engine::AtomicFile::Replace(folder / "device-id", text, error)) Log::Error(...);
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

class AtomicFile {
public:
    // False, with the reason in `error` and no temporary left behind, when it failed; the
    // old file is then untouched.
    static bool Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error);
    static bool Replace(const std::filesystem::path& file, const std::string& text, std::string& error);
    // Keeps a damaged file for a look later: renames it to "<name>.damaged-<UTC time>" (with
    // "-2", "-3", ... when that name is taken). The new name, or nothing with `error` set.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
