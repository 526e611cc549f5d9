// Packaged resources read by path from the data folder ("Data/Stage/1", "Table/Text").
// A path names a file under the data root; when it has no such file, the same path with
// ".json" or ".txt" is tried. A leading UTF-8 byte-order mark is dropped from texts.
// A missing resource logs an error and gives none.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a file's status tells of its content: a write, a replacement or a change of its
// times gives another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
    // Whether the file's last change is old enough for the stamp to stand for its content: a
    // write in the same tick of the file system's clock as a read before it may leave size
    // and times as they were, so until then a file is read and compared again.
    bool Settled() const;
};

class Resources {
public:
    // The data root: the folder set by SetRoot, else GAME_DATA_DIR from the environment,
    // else the build's data folder.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);

    // A text read before is given again without reading the file while the file's stamp is
    // what it was then and settled (a sweep reads the same tables for every game).
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);
    // The file a resource path resolves to, if any. Paths that leave the root are refused.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
    static bool Exists(const std::string& path) { return Resolve(path).has_value(); }
    // The same file's name and its stamp, from the one status read that finds it.
    struct Located {
        std::string file;
        FileStamp stamp;
    };
    static std::optional<Located> Locate(const std::string& path);
    // The text of the file Locate found for path (path names it in messages), without
    // finding it again.
    static std::optional<std::string> LoadText(const std::string& path, const Located& at);
    // The text of a file named by its own path (not a resource path), kept like LoadText's.
    // None, and nothing logged, when it is no regular file or cannot be read: the caller
    // says why in its own words.
    static std::optional<std::string> LoadFileText(const std::string& file);
    // The resource paths of a folder's files ("Data/Stage" gives "Data/Stage/1", ...): each
    // file name with ".json" or ".txt" dropped, so every one of them Exists. One read of the
    // folder where a test of each name would stat up to three files; empty when the folder is
    // missing or leaves the root.
    static std::vector<std::string> List(const std::string& folder);

    // Drops a leading UTF-8 byte-order mark.
    static std::string StripBom(std::string text);
};

}  // namespace engine
