/*
 * Picks the player's data folder from a stored override first, then from the environment, then
 * from a relative fallback. The override sits in one function-local static, which SetFolder writes
 * and Folder reads; UseCommandLine fills it through SetFolder. The result is not cached, so
 * arguments have to be parsed before the first Folder call that should see them.
 */
#include "platform/store/UserData.h"

#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::optional<std::filesystem::path>& CommandLineFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the search moves on instead of returning an empty
    // path.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

std::filesystem::path UserData::Folder() {
    if (CommandLineFolder()) return *CommandLineFolder();
    if (auto dir = Env("GAME_USER_DIR")) return *dir;
    if (auto xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(*xdg) / "sweetmatch";
    if (auto home = Env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "sweetmatch";
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("user data: no home folder; using sweetmatch-data in the working folder");
    }
    return std::filesystem::path("sweetmatch-data");
}

bool UserData::UseCommandLine(int argc, const char* const* argv) {
    constexpr std::string_view kOption = "--user-dir";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == kOption) {
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                Log::Error("user data: --user-dir needs a folder");
                return false;
            }
            SetFolder(std::filesystem::path(argv[i + 1]));
            // Steps over the path so that it is not itself read as an option.
            ++i;
        } else if (arg.size() > kOption.size() && arg.substr(0, kOption.size() + 1) == "--user-dir=") {
            // The extra 1 skips the equals sign: "--user-dir=/tmp/a" gives "/tmp/a".
            SetFolder(std::filesystem::path(std::string(arg.substr(kOption.size() + 1))));
        }
    }
    return true;
}

void UserData::SetFolder(std::optional<std::filesystem::path> folder) { CommandLineFolder() = std::move(folder); }

}  // namespace engine
