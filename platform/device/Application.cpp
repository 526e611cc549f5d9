/*
 * Reports the application's identity from settings, with fallback values, and passes outgoing
 * addresses to a replaceable opener. OpenURL first puts an address through IsOpenableUrl, then
 * calls the opener that SetUrlOpener installed; both reach it through one function-local static.
 * Until an opener is installed, OpenURL logs a warning and returns false.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/store/UserData.h"

namespace engine {

namespace {

// Built on first use, so an opener can be installed even during static initialisation.
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

std::string Scheme(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

std::string Application::version() { return Settings::Get("app.version", "1.0.0"); }

int Application::versionCode() {
    const std::string text = Settings::Get("app.version_code", "1");
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // from_chars stops at the first character it cannot use: "12a" parses as 12 but ends early, so
    // the end check refuses it. Overflow arrives through ec.
    if (ec != std::errc() || end != text.data() + text.size() || code < 0) {
        Log::Error("application: the setting app.version_code is not a whole number; using 1");
        return 1;
    }
    return code;
}

std::string Application::identifier() { return Settings::Get("app.identifier", "com.sweetmatch.game"); }

std::filesystem::path Application::persistentDataPath() { return UserData::Folder(); }

bool Application::IsOpenableUrl(const std::string& url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the unsigned cast, bytes above 0x7F could be negative where char is signed and
        // would be refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    if (!clean) return false;
    const std::string scheme = Scheme(url);
    if (scheme.empty()) return false;
    const std::string rest = url.substr(scheme.size() + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.rfind("//", 0) == 0;
    if (scheme == "mailto" || scheme == "market") return !rest.empty();
    return false;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        const std::string scheme = Scheme(url);
        // Logs the scheme alone, keeping the rest of the address out of the log.
        Log::Error("open url: refused an address" + (scheme.empty() ? std::string() : " of scheme \"" + scheme + "\"") +
                   " (only http, https, mailto and market open)");
        return false;
    }
    // Calling an empty std::function would throw, so this test comes first.
    if (!Opener()) {
        Log::Warning("open url: nothing opens addresses on this backend");
        return false;
    }
    if (!Opener()(url)) {
        Log::Error("open url: the system could not open the " + Scheme(url) + " address");
        return false;
    }
    return true;
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    // Hands back the old opener so a caller can restore it later.
    UrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

}  // namespace engine
