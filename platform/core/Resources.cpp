#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {

namespace {
std::filesystem::path& OverrideRoot() {
    static std::filesystem::path root;
    return root;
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

std::filesystem::path Resources::Root() {
    if (!OverrideRoot().empty()) return OverrideRoot();
    if (const char* env = std::getenv("GAME_DATA_DIR"); env != nullptr && *env != '\0') {
        return std::filesystem::path(env);
    }
    return std::filesystem::path(GAME_DEFAULT_DATA_DIR);
}

void Resources::SetRoot(const std::filesystem::path& root) { OverrideRoot() = root; }

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path) {
    if (!IsSafeRelative(path)) return std::nullopt;
    const auto base = Root() / path;
    std::error_code ec;
    for (const char* ext : {"", ".json", ".txt"}) {
        auto candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> paths;
    if (!IsSafeRelative(folder)) return paths;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(Root() / folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        for (const std::string ext : {".json", ".txt"}) {
            if (name.size() > ext.size() && name.ends_with(ext)) {
                name.resize(name.size() - ext.size());
                break;
            }
        }
        paths.push_back(folder + "/" + name);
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
    auto file = Resolve(path);
    if (!file) {
        Log::Error("resource not found: " + path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("resource unreadable: " + path);
        return std::nullopt;
    }
    // Read whole: a scene build reads dozens of files for every game of a sweep.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        Log::Error("resource unreadable: " + path);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        Log::Error("resource unreadable: " + path);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return StripBom(std::string(bytes->begin(), bytes->end()));
}

}  // namespace engine
