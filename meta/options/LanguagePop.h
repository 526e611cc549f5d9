// The language popup (popup 32), opened from the options popup: one button per language of
// the game, a mark on the language in use. A choice switches every text of the game at once
// (labels with a text id follow by themselves; the popup refreshes the fonts and the world
// map's own labels) and is stored, so the next start speaks it too.
//
// Layout: data/UI/LanguagePop.json, buttons "Frame/List/<code>" with a "Mark" child each, in
// language order (ko, en, ja, zh_TW, zh_CN, de, fr, ru, sp, ar).
#pragma once
#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class LanguagePop : public BackClickPop {
public:
    static constexpr int Index = 32;
    static constexpr int LanguageCount = 10;
    // The game's language codes by language number.
    static constexpr std::array<const char*, LanguageCount> Codes = {"ko", "en", "ja", "zh_TW", "zh_CN",
                                                                     "de", "fr", "ru", "sp", "ar"};

    std::vector<engine::Ref<engine::GameObject>> languagelist;
    int nowLanguageindex = 0;
    engine::Ref<engine::UILabel> titletxt;

    void Init() override;
    // Chooses language number index (0 to 9).
    void Choose(int index);
    void ko_Click() { Choose(0); }
    void en_Click() { Choose(1); }
    void ja_Click() { Choose(2); }
    void ch_tw_Click() { Choose(3); }
    void ch_cn_Click() { Choose(4); }
    void de_Click() { Choose(5); }
    void fr_Click() { Choose(6); }
    void Russia_Click() { Choose(7); }
    void Spain_Click() { Choose(8); }
    void Arab_Click() { Choose(9); }
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    static void RegisterTypes();

private:
    void Bind();
};
