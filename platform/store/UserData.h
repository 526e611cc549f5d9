// The user's data folder: where the game keeps what belongs to the player (the preference
// store, a shared screenshot). In order of precedence:
//   1. the command-line option "--user-dir PATH" (or "--user-dir=PATH"), see UseCommandLine;
//   2. the environment variable GAME_USER_DIR;
//   3. $XDG_DATA_HOME/sweetmatch;
//   4. $HOME/.local/share/sweetmatch;
//   5. "sweetmatch-data" in the working folder, when there is no home (logged once).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class UserData {
public:
    static std::filesystem::path Folder();
    // Reads "--user-dir" from the program's arguments; the other arguments are left alone.
    // Returns false (and logs) when the option is given without a path.
    static bool UseCommandLine(int argc, const char* const* argv);
    // Sets or clears the folder given on the command line.
    static void SetFolder(std::optional<std::filesystem::path> folder);
};

}  // namespace engine
