#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>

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

// A file's bytes, read whole: a scene build reads dozens of files for every game of a sweep.
// None when the file cannot be opened or read.
template <class Bytes>
std::optional<Bytes> ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size), 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The same for a resource: logs, naming its path, when the file cannot be read.
template <class Bytes>
std::optional<Bytes> ReadFile(const std::string& file, const std::string& path) {
    std::optional<Bytes> bytes = ReadAll<Bytes>(file);
    if (!bytes) Log::Error("resource unreadable: " + path);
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

FileStamp StampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

// Texts read, by file, with the file's stamp when read; only a settled stamp is trusted. Big
// files are not kept, and the whole set is dropped when it grows past its bounds.
struct KeptText {
    FileStamp stamp;
    std::shared_ptr<const std::string> text;
};

constexpr std::size_t kMaxKeptTexts = 1024;
constexpr std::size_t kMaxKeptTextSize = std::size_t{1} << 20;
constexpr std::size_t kMaxKeptBytes = std::size_t{64} << 20;

std::mutex g_KeptLock;
std::size_t g_KeptBytes = 0;

std::unordered_map<std::string, KeptText>& KeptTexts() {
    static auto* texts = new std::unordered_map<std::string, KeptText>();
    return *texts;
}

std::shared_ptr<const std::string> FindKept(const std::string& file, const FileStamp& stamp) {
    const std::lock_guard<std::mutex> hold(g_KeptLock);
    auto& texts = KeptTexts();
    const auto it = texts.find(file);
    if (it == texts.end() || !(it->second.stamp == stamp)) return nullptr;
    return it->second.text;
}

void Keep(const std::string& file, const FileStamp& stamp, const std::string& text) {
    const std::lock_guard<std::mutex> hold(g_KeptLock);
    auto& texts = KeptTexts();
    if (auto it = texts.find(file); it != texts.end()) {
        g_KeptBytes -= it->second.text->size();
        texts.erase(it);
    }
    // Only a settled stamp may stand for the text; a text too big is read each time.
    if (!stamp.Settled() || text.size() > kMaxKeptTextSize) return;
    if (texts.size() >= kMaxKeptTexts || g_KeptBytes + text.size() > kMaxKeptBytes) {
        texts.clear();
        g_KeptBytes = 0;
    }
    texts.emplace(file, KeptText{stamp, std::make_shared<const std::string>(text)});
    g_KeptBytes += text.size();
}

// Folder listings, by folder, with the folder's stamp when listed (guarded by the same lock).
struct KeptListing {
    FileStamp stamp;
    std::vector<std::string> paths;
};

std::unordered_map<std::string, KeptListing>& KeptListings() {
    static auto* listings = new std::unordered_map<std::string, KeptListing>();
    return *listings;
}

// The text of a file with its stamp, from the kept texts when its stamp is unchanged. A
// failed read is logged naming the resource path, when there is one.
std::optional<std::string> ReadText(const std::string& file, const FileStamp& stamp, const std::string* path) {
    if (std::shared_ptr<const std::string> kept = FindKept(file, stamp)) return *kept;
    std::optional<std::string> text = path ? ReadFile<std::string>(file, *path) : ReadAll<std::string>(file);
    if (!text) return text;
    *text = Resources::StripBom(std::move(*text));
    Keep(file, stamp, *text);
    return text;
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

bool FileStamp::Settled() const {
    constexpr std::int64_t kSettled = 2'000'000'000;  // nanoseconds
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    return std::max(modifiedNs, changedNs) <= nowNs - kSettled;
}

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
        return Located{std::move(candidate), StampOf(st)};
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
    // A folder whose stamp is settled and as it was when listed lists the same names: every
    // entry made, removed or renamed changes the folder's times. Not so for a link's target,
    // so a listing that met a link (or an entry of unknown kind) is not kept.
    struct stat folderStat {};
    const bool stamped = ::stat(dir.c_str(), &folderStat) == 0 && S_ISDIR(folderStat.st_mode);
    const FileStamp stamp = stamped ? StampOf(folderStat) : FileStamp{};
    const std::string key = dir + '\n' + folder;
    if (stamped) {
        const std::lock_guard<std::mutex> hold(g_KeptLock);
        if (auto it = KeptListings().find(key); it != KeptListings().end() && it->second.stamp == stamp) {
            return it->second.paths;
        }
    }
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return paths;
    bool keep = stamped;
    while (const dirent* entry = ::readdir(d)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link counts as what it leads to.
            keep = false;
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
    const std::lock_guard<std::mutex> hold(g_KeptLock);
    auto& listings = KeptListings();
    listings.erase(key);
    if (keep && stamp.Settled()) {
        if (listings.size() >= kMaxKeptTexts) listings.clear();
        listings.emplace(key, KeptListing{stamp, paths});
    }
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
    std::optional<Located> located = Locate(path);
    if (!located) {
        Log::Error("resource not found: " + path);
        return std::nullopt;
    }
    return ReadText(located->file, located->stamp, &path);
}

std::optional<std::string> Resources::LoadFileText(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return ReadText(file, StampOf(st), nullptr);
}

std::optional<std::string> Resources::LoadText(const std::string& path, const Located& at) {
    std::optional<std::string> text = ReadFile<std::string>(at.file, path);
    if (text) *text = StripBom(std::move(*text));
    return text;
}

}  // namespace engine
