/*
 * Gives the economy's popups one way to read texts, change the save and close themselves. Every
 * helper that touches the save goes through Save(), so without a game root the grants change
 * nothing and CurrentFreeReward gives null. A grant changes the save in memory first and then
 * writes the same value to the preferences, which keeps the two in step. The close helpers share
 * one template that looks for the animation component on the popup.
 */
#include "meta/shop/PopupParts.h"

#include "platform/core/Log.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"
#include "storage/TimeManager.h"

namespace economy {

std::string Text(int id) { return TableDataManager::Instance()->GetLocalizeText(id); }

std::string Format(int id, const std::string& value) {
    std::string text = Text(id);
    const auto at = text.find("{0}");
    // Only the first placeholder is replaced. A text without one gets the value appended, so "Set"
    // with "3" gives "Set3".
    if (at == std::string::npos) return text + value;
    return text.replace(at, 3, value);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go != nullptr && go->activeSelf() != active) go->SetActive(active);
}

GameData* Save() { return GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr; }

bool AddBooster(int index, int n) {
    GameData* save = Save();
    if (save == nullptr || index < 0 || index > 2) {
        engine::Log::Error("economy: no booster " + std::to_string(index) + "; nothing added");
        return false;
    }
    // The list must have its three entries before the reference below is taken: a short list would
    // be indexed past its end, and a later resize could leave the reference dangling.
    if (save->MyItemCnt.size() < 3) save->MyItemCnt.resize(3, 0);
    std::int32_t& count = save->MyItemCnt[static_cast<std::size_t>(index)];
    count = GameData::AddClamped(count, n, "MyItem");
    SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(index), count);
    return true;
}

void AddGold(int gold) {
    GameData* save = Save();
    if (save == nullptr) return;
    save->MyGold = GameData::AddClamped(save->MyGold, gold, "MyGold");
    SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
}

const FreeReward* CurrentFreeReward() {
    const GameData* save = Save();
    const auto& rows = TableDataManager::Instance()->m_FreeRewardlist;
    if (save == nullptr || rows.empty()) {
        engine::Log::Warning("economy: no free-gold row");
        return nullptr;
    }
    const int index = save->FreeRewardnowindex;
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        engine::Log::Warning("economy: free-gold row " + std::to_string(index) + " is outside the table; the first is used");
        // An index past the last row falls back to row 0, so with 5 rows a saved index of 5 still
        // pays the first row.
        return &rows[0];
    }
    return &rows[static_cast<std::size_t>(index)];
}

std::string StartFreeCoinCoolDown(const FreeReward& row) {
    TimeManager* timers = TimeManager::Instance();
    // The end time is absolute, in ticks. The seconds are widened to 64 bits before they are
    // multiplied, so a long cool-down does not overflow an int.
    timers->m_freecointime = TimeManager::NowTicks() + static_cast<std::int64_t>(row.cooltime) * TimeManager::kTicksPerSecond;
    return timers->RefreshTimer(timers->m_freecointime, 3);
}

namespace {
// Closer is the component that plays the animation and fn the method to call on it. The fallback
// pops the top of the popup stack, so it relies on this popup being the top one.
template <class Closer, class Fn>
void Close(engine::Component& pop, Fn fn) {
    if (auto* closer = pop.GetComponent<Closer>()) {
        (closer->*fn)();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}
}  // namespace

void MoveToBottom(engine::Component& pop) { Close<Parent_Pop>(pop, &Parent_Pop::MoveToBottom); }
void ComeBackGame(engine::Component& pop) { Close<Parent_Pop>(pop, &Parent_Pop::ComeBackGame); }
void MoveToTop(engine::Component& pop) { Close<Child_Pop>(pop, &Child_Pop::MoveToTop); }

}  // namespace economy
