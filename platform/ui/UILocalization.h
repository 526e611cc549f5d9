// UILocalization: where labels with a text id (UILabel::textId) get their text. The game
// installs the provider at start-up (the localised text table, in the current language)
// and calls LanguageChanged after switching languages, so every enabled label with a text
// id shows the new language at once; a label enabled later takes its text when enabled.
// Without a provider, or for an id the provider does not know, a label keeps its text.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

class UILocalization {
public:
    using Provider = std::function<std::optional<std::string>(int id)>;
    static void SetProvider(Provider provider);
    static bool HasProvider();
    static std::optional<std::string> Get(int id);
    // Re-sets the text of every enabled label that has a text id.
    static void LanguageChanged();
};

}  // namespace engine
