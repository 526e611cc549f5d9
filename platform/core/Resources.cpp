#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string_view>
#include <sys/stat.h>

#include "platform/core/Log.h"

namespace engine {

namespace {
std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
}

// The data root's setting as text, in the order Root() takes them: the folder set by
// SetRoot, else GAME_DATA_DIR, else the build's data folder.
std::string_view RootSetting() {
    if (!OverrideRoot().empty()) return OverrideRoot().native();
    if (const char* env = std::getenv("GAME_DATA_DIR"); env != nullptr && *env != '\0') return env;
    return GAME_DEFAULT_DATA_DIR;
}

// The root with a separator to join names to: the last one seen is kept (by each thread), as
// comparing the setting costs less than making a path of it for every file.
const std::string& RootText() {
    thread_local std::string text;
    thread_local std::string from;
    const std::string_view now = RootSetting();
    if (text.empty() || now != from) {
        from.assign(now);
        text = from;
        if (!text.empty() && text.back() != '/') text += '/';
    }
    return text;
}

// A resource file's bytes, read whole: a scene build reads dozens of files for every game of
// a sweep. Logs and gives none when there is no such file or it cannot be read.
template <class Bytes>
std::optional<Bytes> ReadFile(const std::string& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("resource unreadable: " + path);
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        Log::Error("resource unreadable: " + path);
        return std::nullopt;
    }
    Bytes bytes(static_cast<std::size_t>(size), 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        Log::Error("resource unreadable: " + path);
        return std::nullopt;
    }
    return bytes;
}

template <class Bytes>
std::optional<Bytes> ReadWhole(const std::string& path) {
    std::optional<Resources::Located> located = Resources::Locate(path);
    if (!located) {
        Log::Error("resource not found: " + path);
        return std::nullopt;
    }
    return ReadFile<Bytes>(located->file, path);
}

// Read as text rather than as a std::filesystem::path: the map asks for every stage file
// of the world when it is built, for every game of a sweep.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::filesystem::path Resources::Root() { return std::filesystem::path(RootSetting()); }

void Resources::SetRoot(const std::filesystem::path& root) { OverrideRoot() = root; }

std::optional<Resources::Located> Resources::Locate(const std::string& path) {
    if (!IsSafeRelative(path)) return std::nullopt;
    // Joined as text: the same name as root / path (one separator between them), without
    // taking the path apart into its parts for every file read.
    std::string base = RootText();
    base += path;
    for (const char* ext : {"", ".json", ".txt"}) {
        std::string candidate = base + ext;
        struct stat st {};
        // Follows links, as a test for a regular file does.
        if (::stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        FileStamp stamp;
        stamp.device = static_cast<std::uint64_t>(st.st_dev);
        stamp.inode = static_cast<std::uint64_t>(st.st_ino);
        stamp.size = static_cast<std::uint64_t>(st.st_size);
        stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        stamp.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        return Located{std::move(candidate), stamp};
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path) {
    std::optional<Located> located = Locate(path);
    if (!located) return std::nullopt;
    return std::filesystem::path(std::move(located->file));
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> paths;
    if (!IsSafeRelative(folder)) return paths;
    // Read with the system's directory calls, in the order they give (the order a directory
    // iterator gives too), without a path object made and taken apart for every entry.
    std::string dir = RootText();
    dir += folder;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return paths;
    while (const dirent* entry = ::readdir(d)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link counts as what it leads to.
            struct stat st {};
            const std::string file = dir + '/' + entry->d_name;
            regular = ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular) continue;
        std::string_view stem = name;
        for (const std::string_view ext : {std::string_view(".json"), std::string_view(".txt")}) {
            if (stem.size() > ext.size() && stem.ends_with(ext)) {
                stem.remove_suffix(ext.size());
                break;
            }
        }
        std::string path;
        path.reserve(folder.size() + 1 + stem.size());
        path.append(folder).append(1, '/').append(stem);
        paths.push_back(std::move(path));
    }
    ::closedir(d);
    return paths;
}

std::string Resources::StripBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.erase(0, 3);
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::optional<std::string> text = ReadWhole<std::string>(path);
    if (text) *text = StripBom(std::move(*text));
    return text;
}

std::optional<std::string> Resources::LoadText(const std::string& path, const Located& at) {
    std::optional<std::string> text = ReadFile<std::string>(at.file, path);
    if (text) *text = StripBom(std::move(*text));
    return text;
}

}  // namespace engine
