/*
 * Loads a map of typed values from one checksummed text file when the store is constructed, and
 * rewrites the whole file at each commit. Loading first clears leftover temporaries, then ends in
 * one of four states: no file, loaded, damaged and moved aside, or blocked. The blocked state is
 * shared with the commit step, which then refuses to write, so content that could not be read is
 * not replaced. The base class holds the values and decides when to commit; the code here only
 * turns them into text and back and handles the files.
 */
#include "platform/store/FilePrefStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/ParseNumber.h"
#include "platform/crypto/Crypto.h"

namespace engine {

namespace {

// The format version is part of this prefix, so a file with another version fails the first
// comparison in Parse.
constexpr std::string_view kMagic = "sweetmatch-prefs 1 ";

// After escaping, no raw tab or line break is left in a key or text, which lets Parse split on
// those characters without looking at escapes.
std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Exact inverse of Escape. A lone backslash at the end or an unknown escape yields nullopt, as
// Escape produces neither.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// An empty result means that no digest could be computed; Parse rejects the file in that case
// instead of comparing against nothing.
std::string Checksum(std::string_view body) {
    auto digest = crypto::Sha256(crypto::AsBytes(body));
    return digest ? crypto::ToHex(*digest) : std::string();
}

std::string ErrorText() { return std::strerror(errno); }

// Writes all of `text` to a new file at `path` and flushes it to disk.
bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "open: " + ErrorText();
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // Short writes are normal: the pointer and the remaining count advance by what was
        // accepted, and an interrupted call is simply repeated.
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
    // Some file systems report a delayed write error only at close, so its result counts as part
    // of the write.
    if (::close(fd) != 0) {
        error = "close: " + ErrorText();
        return false;
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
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

FilePrefStore::FilePrefStore(std::filesystem::path file) : m_File(std::move(file)) { Load(); }

// The save has to happen here: once the base destructor runs, this class's Commit can no longer be
// reached through the virtual call.
FilePrefStore::~FilePrefStore() { Save(); }

// The map iterates in key order, so equal content gives equal text. An integer 5 under "lives"
// becomes the letter i, a tab, lives, a tab, 5 and a line feed.
std::string FilePrefStore::Serialize(const std::map<std::string, Value>& values) {
    std::string body;
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            body += "s\t" + Escape(key) + "\t" + Escape(*text) + "\n";
        } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            body += "i\t" + Escape(key) + "\t" + std::to_string(*integer) + "\n";
        } else {
            char buffer[64];
            // Without a precision, to_chars gives the shortest text that reads back as the same
            // double, and it ignores the locale.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
            body += "f\t" + Escape(key) + "\t" + std::string(buffer, result.ptr) + "\n";
        }
    }
    return std::string(kMagic) + Checksum(body) + "\n" + body;
}

std::optional<std::map<std::string, PrefStore::Value>> FilePrefStore::Parse(const std::string& text) {
    if (text.compare(0, kMagic.size(), kMagic) != 0) return std::nullopt;
    std::size_t headerEnd = text.find('\n');
    if (headerEnd == std::string::npos) return std::nullopt;
    // The prefix holds no line feed, so once it has matched, headerEnd is at least its length and
    // this subtraction cannot wrap.
    std::string_view sum(text.data() + kMagic.size(), headerEnd - kMagic.size());
    std::string_view body(text.data() + headerEnd + 1, text.size() - headerEnd - 1);
    std::string expected = Checksum(body);
    if (expected.empty() || !crypto::ConstantTimeEquals(crypto::AsBytes(sum), crypto::AsBytes(expected))) {
        return std::nullopt;
    }
    std::map<std::string, Value> values;
    while (!body.empty()) {
        std::size_t end = body.find('\n');
        // Serialize ends each entry with a line feed, so a last line without one is treated as
        // damage.
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view line = body.substr(0, end);
        body.remove_prefix(end + 1);
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Demands a one-character type and exactly two tabs. For i, tab, lives, tab, 5 the tabs
        // are at 1 and 7, so the key is the 5 characters from 2 and the value starts at 8.
        if (tab1 != 1 || tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        auto key = Unescape(line.substr(2, tab2 - 2));
        std::string_view raw = line.substr(tab2 + 1);
        // Serialize writes from a map and cannot repeat a key, so a duplicate rejects the file.
        if (!key || values.count(*key) > 0) return std::nullopt;
        switch (line[0]) {
            case 's': {
                auto value = Unescape(raw);
                if (!value) return std::nullopt;
                values.emplace(*key, Value(*value));
                break;
            }
            case 'i': {
                std::int64_t number = 0;
                auto result = std::from_chars(raw.data(), raw.data() + raw.size(), number);
                // The whole field must be consumed: "12x" stops at the x and is refused, as is a
                // number too large for 64 bits.
                if (result.ec != std::errc() || result.ptr != raw.data() + raw.size()) return std::nullopt;
                values.emplace(*key, Value(number));
                break;
            }
            case 'f': {
                double number = 0;
                auto result = std::from_chars(raw.data(), raw.data() + raw.size(), number);
                if (result.ec != std::errc() || result.ptr != raw.data() + raw.size()) return std::nullopt;
                values.emplace(*key, Value(number));
                break;
            }
            default: return std::nullopt;
        }
    }
    return values;
}

void FilePrefStore::Load() {
    std::error_code ec;
    // Runs before the existence check, so leftovers are cleared even when no store file was ever
    // completed.
    RemoveStaleTemporaries();
    if (!std::filesystem::exists(m_File, ec)) {
        // A file that is merely missing leaves ec clear and the state Fresh. An error means a file
        // may exist unseen, so writing is blocked to avoid replacing it.
        if (ec) {
            m_State = LoadState::Blocked;
            Log::Error("prefs: cannot check the store file " + m_File.string() + " (" + ec.message() +
                       "); changes will not be written");
        }
        return;
    }
    std::ifstream in(m_File, std::ios::binary);
    if (!in) {
        KeepAside("it cannot be read");
        return;
    }
    std::stringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        KeepAside("reading it failed");
        return;
    }
    auto values = Parse(content.str());
    if (!values) {
        KeepAside("it is damaged");
        return;
    }
    // Assign does not mark the store as changed, so opening it causes no write.
    Assign(std::move(*values));
    m_State = LoadState::Loaded;
}

void FilePrefStore::RemoveStaleTemporaries() {
    // Left behind by a process that was killed while writing; never the store itself, and
    // never the temporary of a process that may be writing it now.
    const std::string prefix = m_File.filename().string() + ".tmp-";
    std::error_code ec;
    std::filesystem::directory_iterator it(m_File.parent_path().empty() ? "." : m_File.parent_path(), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!IsStaleTemporary(it->path(), std::string_view(name).substr(prefix.size()))) continue;
        // A separate error code keeps one failed removal from ending the scan, whose loop
        // condition tests ec.
        std::error_code removeError;
        std::filesystem::remove(it->path(), removeError);
    }
}

bool FilePrefStore::IsStaleTemporary(const std::filesystem::path& path, std::string_view pidText) {
    // The lower bound is 1 because kill reads zero and negative numbers as process groups, not as
    // a single process.
    const auto pid = ParseNumber<::pid_t>(pidText, 1, std::numeric_limits<::pid_t>::max());
    if (!pid) return false;  // not named by this store
    // Our own process writes nothing while it opens a store.
    if (*pid == ::getpid()) return true;
    // The owner is gone (EPERM: it runs, under another user).
    if (::kill(*pid, 0) != 0 && errno == ESRCH) return true;
    // A write takes moments: an old temporary of a running pid belongs to a process that
    // was killed long ago and whose pid has been given to another.
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    // When the age cannot be read, for instance because the owner has just renamed the file, it is
    // left alone.
    if (ec) return false;
    // With the 10 minute limit, a file written 9 minutes ago stays and one written 11 minutes ago
    // goes. A timestamp in the future gives a negative age and also stays.
    return std::filesystem::file_time_type::clock::now() - written > StaleTemporaryAge;
}

void FilePrefStore::KeepAside(const std::string& why) {
    std::filesystem::path copy = m_File;
    copy += ".damaged-";
    copy += UtcStamp();
    std::filesystem::path base = copy;
    // Looks for an unused name, trying the plain stamp, then "-2", "-3" and so on, since rename
    // would replace an older copy made in the same second.
    for (int n = 2; std::filesystem::exists(copy); ++n) {
        copy = base;
        copy += std::string(1, '-').append(std::to_string(n));
    }
    std::error_code ec;
    std::filesystem::rename(m_File, copy, ec);
    if (ec) {
        m_State = LoadState::Blocked;
        Log::Error("prefs: the store file " + m_File.string() + " is not usable (" + why +
                   ") and could not be moved aside (" + ec.message() +
                   "); starting empty and leaving it untouched: changes will not be written");
        return;
    }
    SyncFolder(m_File.parent_path());
    m_State = LoadState::Damaged;
    m_DamagedCopy = copy;
    Log::Error("prefs: the store file " + m_File.string() + " is not usable (" + why + "); kept as " + copy.string() +
               "; starting with an empty store");
}

bool FilePrefStore::Commit() {
    // Returning false keeps the base class's unsaved mark set, so the values stay in memory and
    // the write listener hears of the failure.
    if (m_State == LoadState::Blocked) return false;
    std::filesystem::path folder = m_File.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("prefs: cannot create the folder " + folder.string() + " (" + ec.message() + ")");
        return false;
    }
    // The temporary lies in the same folder as the store because rename can replace a file in one
    // step only within a single file system.
    std::filesystem::path temp = m_File;
    temp += ".tmp-";  // one per process, so two running copies never share a half-written file
    temp += std::to_string(::getpid());
    std::string error;
    if (!WriteDurably(temp, Serialize(Values()), error)) {
        Log::Error("prefs: cannot write " + temp.string() + " (" + error + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (::rename(temp.c_str(), m_File.c_str()) != 0) {
        Log::Error("prefs: cannot replace " + m_File.string() + " (rename: " + ErrorText() + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Follows the rename because the new directory entry may otherwise be lost in a power cut; the
    // outcome of this sync does not affect the result.
    SyncFolder(folder);
    return true;
}

}  // namespace engine
