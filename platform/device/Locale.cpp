/*
 * Reads the locale variables and cuts their names into language and territory. FromEnvironment
 * passes both the base locale and each preferred entry through Parse, whose empty language means
 * "not usable".
 */
#include "platform/device/Locale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// True for empty text, so callers check the length as well.
bool AllLetters(const std::string& s) {
    for (char c : s) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

}  // namespace

LocaleName Locale::Parse(const std::string& name) {
    std::string s = name;
    s = s.substr(0, s.find_first_of(".@"));
    if (s == "C" || s == "POSIX") return {};
    const std::size_t sep = s.find_first_of("_-");
    std::string language = s.substr(0, sep);
    // Without a separator, sep + 1 would wrap to 0 and "de" would give itself as its territory.
    std::string territory = sep == std::string::npos ? std::string() : s.substr(sep + 1);
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return {};
    // Only a two-letter region is a country ("es_419" names a region of several).
    if (territory.size() != 2 || !AllLetters(territory)) territory.clear();
    return {Lower(language), Upper(territory)};
}

LocaleName Locale::FromEnvironment() {
    std::string effective = Env("LC_ALL");
    if (effective.empty()) effective = Env("LC_MESSAGES");
    if (effective.empty()) effective = Env("LANG");
    const LocaleName base = Parse(effective);
    // A C or unreadable base ends the search here, so LANGUAGE is not looked at.
    if (base.language.empty()) return {};
    const std::string list = Env("LANGUAGE");
    std::size_t start = 0;
    // An empty list still makes one pass, whose empty entry Parse refuses; so are the gaps in
    // "::fr", which gives "fr".
    while (start <= list.size()) {
        const std::size_t end = list.find(':', start);
        const std::string entry = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        LocaleName preferred = Parse(entry);
        if (!preferred.language.empty()) {
            // With base "de_AT" and the entry "en", the answer is "en" with "AT".
            if (preferred.territory.empty()) preferred.territory = base.territory;
            return preferred;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return base;
}

}  // namespace engine
