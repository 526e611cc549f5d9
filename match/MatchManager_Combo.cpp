// The cascade counter of a move: ComboCnt is 1 at rest, grows by one for every settling
// frame in which runs burst (and once for a combination swap), multiplies the score of the
// plain pieces that burst, and goes back to 1 when the board has settled.
#include <algorithm>
#include <string>

#include "match/MatchManager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace {
// The longest cascade the HUD reports and the highest combo sound.
constexpr int kComboShow = 4;
}  // namespace

void MatchManager::ComboPlus(bool sound) {
    if (sound) SoundManager::Instance()->PlayEffect("combo" + std::to_string(std::min(ComboCnt, kComboShow)), false, 1.0f);
    // In bonus time a cascade brings a colour back instead.
    if (m_MatchState == MatchState::BonusTime) {
        AddAppearColor();
    } else if (m_MatchState == MatchState::Playing) {
        ComboCnt += 1;
    }
}

void MatchManager::ComboText() {
    IsShowComboText = false;
    if (m_MatchState == MatchState::BonusTime) {
        ComboCntForBonusTime = 1;
    } else if (m_MatchState == MatchState::Playing) {
        if (ComboCnt >= kComboShow) {
            if (m_UIMgr) m_UIMgr->ComboText(ComboCnt);
            IsShowComboText = true;
        }
        ComboCnt = 1;
    }
}
