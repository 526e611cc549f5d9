// The application's own facts and its door to the outside: version and package identifier
// (settings "app.version", "app.version_code", "app.identifier"), the persistent data folder
// (the user's data folder, platform/store/UserData.h), and opening an address in the
// system's browser, mail program or store.
//
// Opening goes through the opener the backend installs (the window backend: SDL_OpenURL);
// without one (headless) nothing opens and OpenURL says false. Only web, mail and store
// addresses are handed on: http, https, mailto and market, without spaces or control
// characters. Anything else (a file path, another program's scheme) is refused, because the
// system opener would run whatever program claims it. Addresses come from settings and are
// never logged.
//
//   engine::Application::OpenURL(engine::Settings::Get("links.developer_page"));
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    static std::string version();
    static int versionCode();
    static std::string identifier();
    static std::filesystem::path persistentDataPath();

    // True when the address was handed to the opener and the opener took it.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);

    using UrlOpener = std::function<bool(const std::string& url)>;
    // Replaces the opener; returns the previous one (empty: none).
    static UrlOpener SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
