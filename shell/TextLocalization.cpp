/*
 * Two label components that follow the current language: one sets the text, the other picks the
 * font. The font choice checks the glyphs of the text the label holds at that moment, so a later
 * text change needs FontSetting again.
 */
#include "shell/TextLocalization.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/ui/UILabel.h"
#include "storage/TableDataManager.h"

void TextLocalization::OnEnable() {
    if (!Text) Text = GetComponent<engine::UILabel>();
    if (!Text) return;
    Text->SetText(TableDataManager::Instance()->GetLocalizeText(TextIndex));
}

std::string FontManager::FontFor(int language) {
    if (language == 1) return SansFont;
    if (language == 0 || (language >= 2 && language <= 4)) return CjkFont;
    return {};
}

void FontManager::FontSetting() {
    auto* label = GetComponent<engine::UILabel>();
    if (label == nullptr) return;
    // Recorded once, before the first change. Saved on every call, it would soon hold a language's
    // font instead of the label's own.
    if (!m_HasOwnFont) {
        m_OwnFont = label->font;
        m_HasOwnFont = true;
    }
    std::string font = FontFor(static_cast<int>(TableDataManager::Instance()->currentLanguage));
    // A text the language's face cannot draw (a language's own name in its script) keeps
    // the label's own font.
    if (!font.empty() && engine::Fonts::MissingGlyphs(engine::Fonts::Resolve(font), label->text()) > 0) font.clear();
    if (font.empty()) font = m_OwnFont;
    // An unchanged font ends here, so only real changes are logged.
    if (label->font == font) return;
    label->font = font;
    engine::Log::Info("FontManager: " + gameObject()->name() + " takes " + (font.empty() ? "its face by script" : font));
}
