/*
 * Puts new content in place of a file by writing a temporary beside it, syncing that, renaming it
 * over the target and syncing the folder, in that order. A rename before the first sync could
 * leave the final name pointing at data that never reached the disk. Failures come back as text in
 * the caller's string, after the temporary has been removed. Moving a damaged file aside uses the
 * same rename and folder sync.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine {

namespace {

// Has to run before the descriptor is closed or the temporary removed, since either call may
// overwrite errno.
std::string ErrorText() { return std::strerror(errno); }

bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "open: " + ErrorText();
        return false;
    }
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than offered: if 4 of 10 are accepted, the next pass starts
        // at byte 4 with 6 left.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "write: " + ErrorText();
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "fsync: " + ErrorText();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "close: " + ErrorText();
        return false;
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

}  // namespace

bool AtomicFile::Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // The error code decides here, because create_directories also returns false when the folder
    // already exists.
    if (ec) {
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    if (!WriteAndSync(temp, bytes, error)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = "rename: " + ErrorText();
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The rename itself becomes durable with the folder.
    SyncFolder(folder);
    return true;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file, std::string& error) {
    std::filesystem::path base = file;
    base += ".damaged-" + UtcStamp();
    std::filesystem::path copy = base;
    std::error_code ec;
    // The search for a free name comes first because rename would silently replace an earlier
    // damaged copy.
    for (int n = 2; std::filesystem::exists(copy, ec); ++n) {
        copy = base;
        copy += '-';
        copy += std::to_string(n);
    }
    std::filesystem::rename(file, copy, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    SyncFolder(file.parent_path());
    return copy;
}

bool AtomicFile::Replace(const std::filesystem::path& file, const std::string& text, std::string& error) {
    return Replace(file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                   error);
}

}  // namespace engine
