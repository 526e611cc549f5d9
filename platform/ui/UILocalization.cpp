/*
 * Holds the one provider that turns a text id into text; LanguageChanged walks the enabled labels,
 * and those with an id come back through ApplyTextId to Get for their new text.
 */
#include "platform/ui/UILocalization.h"

#include "platform/ui/UILabel.h"

namespace engine {

namespace {
UILocalization::Provider& P() {
    static auto* p = new UILocalization::Provider();
    return *p;
}
}  // namespace

void UILocalization::SetProvider(Provider provider) { P() = std::move(provider); }

bool UILocalization::HasProvider() { return static_cast<bool>(P()); }

std::optional<std::string> UILocalization::Get(int id) {
    if (!P() || id < 0) return std::nullopt;
    return P()(id);
}

void UILocalization::LanguageChanged() {
    for (UILabel* label : UILabel::all()) {
        if (label->textId >= 0) label->ApplyTextId();
    }
}

}  // namespace engine
