/*
 * Finds the id in three steps on each call: the in-memory map, then the file, then a freshly made
 * one. The map holds ids that could not be stored, under their file's path, and is asked first so
 * that repeated calls agree. A file is written only when none stands in the way, and a static
 * reset forgets the ids held in memory alone.
 */
#include "platform/device/DeviceId.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/UserData.h"

namespace engine {

namespace {

// Ids that could not be written, by file, so they stay the same for the run.
std::map<std::filesystem::path, std::string>& Unsaved() {
    static std::map<std::filesystem::path, std::string> ids;
    return ids;
}

const int kReset = StaticResets::Register("DeviceId", [] { Unsaved().clear(); });

std::string NewUuid() {
    std::array<std::uint8_t, 16> b{};
    if (!crypto::RandomBytes(b)) {
        Log::Error("device id: no random source; the id is not random");
    }
    // The low four bits stay random: 0xAB becomes 0x4B, so the third group starts with 4.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or b.
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    const std::string hex = crypto::ToHex(b);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

std::string Trimmed(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

}  // namespace

std::filesystem::path DeviceId::File() { return UserData::Folder() / "device-id"; }

// Checks the shape only, not the version and variant digits. Upper-case hex is refused, so a file
// holding it counts as damaged.
bool DeviceId::IsWellFormed(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

std::string DeviceId::Get() {
    (void)kReset;
    const std::filesystem::path file = File();
    if (auto it = Unsaved().find(file); it != Unsaved().end()) return it->second;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        // Drops the newline that Get writes after the id; leading space is kept and fails the
        // check.
        std::string text = Trimmed(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        if (in.good() || in.eof()) {
            if (IsWellFormed(text)) return text;
        }
        std::string error;
        const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(file, error);
        if (!aside) {
            Log::Error("device id: " + file.string() + " does not hold an id and cannot be moved aside (" + error +
                       "); a new id is used for this run");
            // The file is still in place, so nothing is written over it and the id lives in memory
            // only.
            return Unsaved()[file] = NewUuid();
        }
        Log::Error("device id: " + file.string() + " does not hold an id; kept aside as " + aside->string() +
                   ", a new id is made");
    }
    const std::string id = NewUuid();
    std::string error;
    if (!AtomicFile::Replace(file, id + "\n", error)) {
        Log::Error("device id: cannot keep the id in " + file.string() + " (" + error + "); it holds for this run only");
        Unsaved()[file] = id;
    }
    return id;
}

}  // namespace engine
