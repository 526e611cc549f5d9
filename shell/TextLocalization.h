// Label localisation and the font swap by language, components on a label:
//
//   TextLocalization  each time its object is enabled, the label shows text TextIndex of the
//                     text table in the current language (the options and language popups
//                     enable it again after a language change).
//   FontManager       FontSetting (when enabled, and after a language change) gives the label
//                     the font of the language: English the bold sans face, Korean, Japanese
//                     and both Chinese scripts the bold CJK face (the sans face has no
//                     Hangul); other languages go back to the label's own font (its face
//                     by script when it names none), so Arabic or Cyrillic text never stays
//                     in a face chosen for another language; so does a text the language's
//                     face has no glyphs for (a language's name in its own script). Each
//                     change is logged.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class UILabel;
}

class TextLocalization : public engine::Component {
public:
    engine::Ref<engine::UILabel> Text;  // the label on the same object when not set
    int TextIndex = 0;

protected:
    void OnEnable() override;
};

class FontManager : public engine::Component {
public:
    static constexpr const char* SansFont = "Font/NotoSans-Bold.ttf";
    static constexpr const char* CjkFont = "Font/NotoSansCJK-Bold.ttc";

    // The font of a language (0 to 11); empty: the label keeps its font.
    static std::string FontFor(int language);
    void FontSetting();

protected:
    void OnEnable() override { FontSetting(); }

private:
    bool m_HasOwnFont = false;
    std::string m_OwnFont;  // the label's font before the first change
};
