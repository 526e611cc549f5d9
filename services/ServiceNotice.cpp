/*
 * Shows the player the outcome of a service call by filling the notice popup and pushing it, and
 * switches the busy overlay on and off.
 */
#include "services/ServiceNotice.h"

#include "meta/NoticePop.h"
#include "platform/core/Log.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/TableDataManager.h"

void ServiceNotice::Show(int textId, const std::string& suffix) {
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    NoticePop* notice = popups->Popup<NoticePop>(NoticePop::Index);
    if (notice == nullptr) {
        engine::Log::Error("services: no notice popup in the scene for text " + std::to_string(textId));
        return;
    }
    // The text is set before the push, so the popup does not open with an earlier notice.
    // Popup_Push takes no argument, so popup_index has to name the notice first.
    notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(textId) + suffix, nullptr, nullptr);
    popups->popup_index = NoticePop::Index;
    popups->Popup_Push();
}

void ServiceNotice::ShowUnlessQuiet(int textId, const std::string& suffix) {
    if (!QuietPopup()) Show(textId, suffix);
}

bool ServiceNotice::QuietPopup() {
    const int index = Popup_Manager::INSTANCE()->popup_index;
    return index == ShopPopup || index == AdsFreePopup || index == PackagePopup;
}

void ServiceNotice::SetLoading(bool show, LoadingType type) {
    if (Loading* overlay = Loading::Instance) overlay->SetShow(show, type);
}
