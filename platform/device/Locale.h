// The desktop's locale, as the device's language and country come from it. A POSIX locale
// name is language[_territory][.codeset][@modifier] ("de_DE.UTF-8", "pt_BR", "sr@latin");
// "en-US" spellings are read too.
//
// Which locale counts (the gettext rules): LC_ALL, else LC_MESSAGES, else LANG; when that is
// "C" or "POSIX" (or nothing is set) the desktop has no language of its own. Otherwise the
// first readable entry of the LANGUAGE list (the user's preferred languages) gives the
// language, and its territory when it names one; the territory falls back to the locale's.
#pragma once
#include <string>

namespace engine {

struct LocaleName {
    std::string language;   // ISO 639 code in lower case ("de"); empty: none (C, POSIX, unreadable)
    std::string territory;  // ISO 3166-1 two-letter code in upper case ("DE"); empty: none
};

class Locale {
public:
    static LocaleName Parse(const std::string& name);
    static LocaleName FromEnvironment();
};

}  // namespace engine
