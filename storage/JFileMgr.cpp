/*
 * Each operation resolves the caller's path, then makes one whole-file stream pass or one
 * std::filesystem call on it. Those filesystem calls take an error_code, so a failure comes back
 * as a value to test instead of an exception. No file stays open between calls. The root is looked
 * up again for each relative path, so a SetRoot counts from the next call on.
 */
#include "storage/JFileMgr.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"

using engine::Log;

namespace {

// Empty means no override. Being a local static, it is built on first use, even by a SetRoot
// during static initialisation.
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// bom is null or points to at least three bytes.
bool WriteWhole(const std::filesystem::path& file, const char* data, std::size_t size, const char* bom) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    if (bom != nullptr) out.write(bom, 3);
    out.write(data, static_cast<std::streamsize>(size));
    // Pushes the buffered bytes out now, so that a full disk shows in the stream state returned
    // below; the destructor's close could not report it.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

std::filesystem::path JFileMgr::Root() {
    if (!RootOverride().empty()) return RootOverride();
    const std::string configured = engine::Settings::Get("storage.file_root");
    if (!configured.empty()) return std::filesystem::path(configured);
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : cwd;
}

void JFileMgr::SetRoot(const std::filesystem::path& root) { RootOverride() = root; }

std::filesystem::path JFileMgr::Resolve(const std::string& r_path) {
    std::string path = r_path;
    // Must come before the path is built: on POSIX a backslash is an ordinary file-name character.
    // With root "/tmp/t", "Stage\1.txt" becomes "/tmp/t/Stage/1.txt".
    std::replace(path.begin(), path.end(), '\\', '/');
    std::filesystem::path p(path);
    return p.is_absolute() ? p : Root() / p;
}

bool JFileMgr::File_Create_String(const std::string& r_path, const std::string& data) {
    if (!WriteWhole(Resolve(r_path), data.data(), data.size(), "\xEF\xBB\xBF")) {
        Log::Error("JFileMgr: cannot write " + r_path);
        return false;
    }
    return true;
}

std::optional<std::string> JFileMgr::File_Read_String(const std::string& r_path) {
    std::ifstream in(Resolve(r_path), std::ios::binary);
    if (!in) {
        Log::Error("JFileMgr: cannot read " + r_path);
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Resources::StripBom(std::move(text));
}

bool JFileMgr::File_Exist(const std::string& r_path) {
    std::error_code ec;
    // An error during the look-up also gives false, without a log line.
    return std::filesystem::is_regular_file(Resolve(r_path), ec);
}

bool JFileMgr::File_Create(const std::string& r_path, const std::vector<std::uint8_t>& data) {
    if (!WriteWhole(Resolve(r_path), reinterpret_cast<const char*>(data.data()), data.size(), nullptr)) {
        Log::Error("JFileMgr: cannot write " + r_path);
        return false;
    }
    return true;
}

bool JFileMgr::File_Delete(const std::string& r_path) {
    std::error_code ec;
    // A missing file sets no error, so deleting it counts as success.
    std::filesystem::remove(Resolve(r_path), ec);
    if (ec) {
        Log::Error("JFileMgr: cannot delete " + r_path + ": " + ec.message());
        return false;
    }
    return true;
}

bool JFileMgr::File_Move(const std::string& form_path, const std::string& to_path) {
    std::error_code ec;
    // An existing file at the target is replaced.
    std::filesystem::rename(Resolve(form_path), Resolve(to_path), ec);
    if (ec) {
        Log::Error("JFileMgr: cannot move " + form_path + " to " + to_path + ": " + ec.message());
        return false;
    }
    return true;
}

bool JFileMgr::Directory_Exist(const std::string& r_path) {
    std::error_code ec;
    return std::filesystem::is_directory(Resolve(r_path), ec);
}

bool JFileMgr::Directory_Create(const std::string& r_path) {
    std::error_code ec;
    // The return value is false for a folder that already exists, so only ec tells a failure.
    std::filesystem::create_directories(Resolve(r_path), ec);
    if (ec) {
        Log::Error("JFileMgr: cannot create folder " + r_path + ": " + ec.message());
        return false;
    }
    return true;
}
