// Small file utility of the stage-data writers (the level editor's output). Every path has
// each backslash replaced by "/" first; a relative path is taken from the file root, which
// is the working directory unless the setting "storage.file_root" or SetRoot names another
// folder (tests write into a temporary folder). Failures are logged and reported by the
// return value, never thrown.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class JFileMgr {
public:
    static std::filesystem::path Root();
    // An empty path goes back to the setting or the working directory.
    static void SetRoot(const std::filesystem::path& root);
    // The file system path a path names.
    static std::filesystem::path Resolve(const std::string& r_path);

    // Writes data as the whole file, UTF-8 with a byte-order mark, replacing an existing file.
    static bool File_Create_String(const std::string& r_path, const std::string& data);
    // The whole file as text, without a leading byte-order mark; none when it cannot be read.
    static std::optional<std::string> File_Read_String(const std::string& r_path);
    static bool File_Exist(const std::string& r_path);
    // Creates or truncates the file and writes the bytes.
    static bool File_Create(const std::string& r_path, const std::vector<std::uint8_t>& data);
    static bool File_Delete(const std::string& r_path);
    static bool File_Move(const std::string& form_path, const std::string& to_path);
    static bool Directory_Exist(const std::string& r_path);
    // Creates the folder and any missing parents.
    static bool Directory_Create(const std::string& r_path);
};
