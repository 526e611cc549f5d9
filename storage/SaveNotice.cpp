/*
 * Turns the outcomes of preference-store writes into one notice per failing streak. Install hooks
 * WriteEnded to the store, and s_Failing carries the state from one write to the next.
 */
#include "storage/SaveNotice.h"

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/store/PrefStore.h"
#include "storage/TableDataManager.h"

namespace {
const int kSaveNoticeReset = engine::StaticResets::Register("SaveNotice", [] { SaveNotice::ResetStatics(); });
}  // namespace

void SaveNotice::Install(Show show) {
    (void)kSaveNoticeReset;
    s_Show = std::move(show);
    engine::PrefStore::SetWriteListener([](bool written) { WriteEnded(written); });
}

void SaveNotice::WriteEnded(bool written) {
    if (written) {
        if (s_Failing) engine::Log::Info("SaveNotice: the player's progress is saved again");
        s_Failing = false;
        return;
    }
    if (s_Failing) return;
    // Set before the texts are loaded and the notice is shown, so another failed write reported
    // during that work returns above and does not repeat the notice.
    s_Failing = true;
    engine::Log::Error("SaveNotice: the player's progress could not be saved; it is kept and written again with the next change");
    if (!s_Show) return;
    TableDataManager* tables = TableDataManager::Instance();
    // Read the texts here when the start-up has not read them yet.
    if (tables->m_LocalizingData.empty()) tables->Load_LocalizingTable();
    s_Show(tables->GetLocalizeText(SaveFailedText));
}

void SaveNotice::ResetStatics() {
    s_Show = nullptr;
    s_Failing = false;
}
