// What was read from data files, kept by file and text for the rest of the process: a
// sweep builds the same scene from the same files for every game, and a file whose text is
// what it was when last read gives what was read then instead of being read again.
//
//   static engine::ParsedTexts<WorldData> worlds;
//   if (auto kept = worlds.Find(path, *text)) return *kept;
//   WorldData world = Parse(*text);
//   worlds.Keep(path, std::move(*text), world);
//
// Faults are logged when a text is first read; a text that reads badly is simply not kept.
#pragma once
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class ParsedTexts {
public:
    // The value kept for key, when it was read from this same text.
    std::optional<T> Find(const std::string& key, const std::string& text) const {
        const std::lock_guard<std::mutex> hold(m_Lock);
        const auto it = m_Kept.find(key);
        if (it == m_Kept.end() || it->second.first != text) return std::nullopt;
        return it->second.second;
    }

    void Keep(const std::string& key, std::string text, T value) {
        const std::lock_guard<std::mutex> hold(m_Lock);
        if (m_Kept.size() >= kMaxKept) m_Kept.clear();
        m_Kept.insert_or_assign(key, std::pair<std::string, T>(std::move(text), std::move(value)));
    }

private:
    static constexpr std::size_t kMaxKept = 1024;
    mutable std::mutex m_Lock;
    std::map<std::string, std::pair<std::string, T>> m_Kept;
};

}  // namespace engine
