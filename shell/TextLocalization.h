// Label localisation and the font swap by language, components on a label:
//
//   TextLocalization  each time its object is enabled, the label shows text TextIndex of the
//                     text table in the current language (the options and language popups
//                     enable it again after a language change).
//   FontManager       FontSetting (when enabled, and after a language change) gives the label
//                     the font of the language: Korean and English the bold sans face,
//                     Japanese and both Chinese scripts the bold CJK face; other languages
//                     keep the label's font. Each change is logged.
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
};
