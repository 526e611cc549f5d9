#include "platform/json/JsonDocument.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/core/JsonText.h"
#include "platform/core/Resources.h"

namespace engine::json {

std::string Position(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

std::optional<nlohmann::json> ParseDocument(const std::string& text, const std::string& source, std::string& error) {
    if (const std::size_t deep = JsonTooDeepAt(text, kMaxDepth); deep != std::string::npos) {
        error = source + ":" + Position(text, deep) + ": nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points just past the fault.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        if (const std::size_t colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        error = source + ":" + Position(text, at) + ": " + what;
    } catch (const std::exception& e) {
        error = source + ": " + e.what();
    }
    return std::nullopt;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        unsigned long bits = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            const char c = s[i];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            bits = (bits << 4) | static_cast<unsigned long>(d);
        }
        if (s.size() == 7) bits = (bits << 8) | 0xFFu;
        out = Color::FromBytes(static_cast<int>((bits >> 24) & 0xFF), static_cast<int>((bits >> 16) & 0xFF),
                               static_cast<int>((bits >> 8) & 0xFF), static_cast<int>(bits & 0xFF));
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            v[i] = j[i].get<float>();
        }
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    return false;
}

namespace {

// Parsed files by their path, with the text they were parsed from and the file's stamp when
// that text was last read or found unchanged. A stamp is trusted only once it is settled
// (FileStamp::Settled): until then the text is read and compared again.
struct Parsed {
    std::string text;
    std::shared_ptr<const nlohmann::json> doc;
    std::string request;  // the resource path it was asked by; the source may fall back to it
    std::string source;
    FileStamp stamp;
    bool settled = false;
};

constexpr std::size_t kMaxParsed = 1024;

std::mutex g_ParsedLock;

std::unordered_map<std::string, Parsed>& ParsedFiles() {
    static auto* files = new std::unordered_map<std::string, Parsed>();
    return *files;
}

// The file's name under the data root, for messages (resourcePath when it has none). The
// names are kept: working one out resolves links, a dozen system calls for every file read.
std::string SourceName(const std::filesystem::path& root, const std::filesystem::path& file,
                       const std::string& resourcePath) {
    static auto* names = new std::map<std::string, std::string>();
    const std::string key = root.string() + '\n' + file.string();
    {
        std::lock_guard<std::mutex> lock(g_ParsedLock);
        if (auto it = names->find(key); it != names->end()) return it->second;
    }
    std::error_code ec;
    const std::filesystem::path rel = std::filesystem::relative(file, root, ec);
    const std::string name = !ec && !rel.empty() ? rel.generic_string() : resourcePath;
    std::lock_guard<std::mutex> lock(g_ParsedLock);
    if (names->size() >= kMaxParsed) names->clear();
    (*names)[key] = name;
    return name;
}

}  // namespace

std::shared_ptr<const nlohmann::json> LoadShared(const std::string& resourcePath, std::string& source,
                                                 std::string& error) {
    source = resourcePath;
    std::optional<Resources::Located> located = Resources::Locate(resourcePath);
    if (!located) {
        error = resourcePath + ": no such file";
        return nullptr;
    }
    // The file's name is the root's joined to the request, so with the request it stands for
    // the root too.
    const std::string& key = located->file;
    // A file seen unchanged since a settled stamp is not read again: a sweep builds the same
    // scene from the same files for every game.
    {
        std::lock_guard<std::mutex> lock(g_ParsedLock);
        auto& files = ParsedFiles();
        if (auto it = files.find(key); it != files.end() && it->second.settled && it->second.stamp == located->stamp &&
                                       it->second.request == resourcePath) {
            source = it->second.source;
            return it->second.doc;
        }
    }
    source = SourceName(Resources::Root(), key, resourcePath);
    std::optional<std::string> text = Resources::LoadText(resourcePath, *located);
    if (!text) {
        error = source + ": cannot be read";
        return nullptr;
    }
    const bool settled = located->stamp.Settled();
    {
        std::lock_guard<std::mutex> lock(g_ParsedLock);
        auto& files = ParsedFiles();
        if (auto it = files.find(key); it != files.end() && it->second.text == *text) {
            it->second.request = resourcePath;
            it->second.source = source;
            it->second.stamp = located->stamp;
            it->second.settled = settled;
            return it->second.doc;
        }
    }
    std::optional<nlohmann::json> doc = ParseDocument(*text, source, error);
    if (!doc) return nullptr;
    auto shared = std::make_shared<const nlohmann::json>(std::move(*doc));
    std::lock_guard<std::mutex> lock(g_ParsedLock);
    auto& files = ParsedFiles();
    if (files.size() >= kMaxParsed) files.clear();
    files[key] = Parsed{std::move(*text), shared, resourcePath, source, located->stamp, settled};
    return shared;
}

std::optional<nlohmann::json> LoadDocument(const std::string& resourcePath, std::string& source, std::string& error) {
    std::shared_ptr<const nlohmann::json> doc = LoadShared(resourcePath, source, error);
    if (!doc) return std::nullopt;
    return *doc;
}

}  // namespace engine::json
