/*
 * Shows the popup on top of the stack once, guarded by m_Shown, and takes it off again in Close.
 */
#include "shell/stage/StagePopup.h"

#include <algorithm>

#include "shell/stage/Popup_Manager.h"

void StagePopup::ShowTop() {
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    if (popups->popup_stack.empty()) return;
    const int top = popups->popup_stack.back();
    if (top < 0 || top >= Popup_Manager::PopupCount) return;
    engine::GameObject* root = popups->popup_list[static_cast<std::size_t>(top)].get();
    StagePopup* popup = root != nullptr ? root->GetComponent<StagePopup>() : nullptr;
    if (popup == nullptr || popup->m_Shown) return;
    popup->m_Shown = true;
    popup->popupIndex = top;
    root->SetActive(true);
    popup->Init();
}

void StagePopup::Close() {
    m_Shown = false;
    gameObject()->SetActive(false);
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    auto& stack = popups->popup_stack;
    // The search runs from the top, so only the newest entry goes: closing 6 on the stack 6, 17, 6
    // leaves 6, 17.
    const auto it = std::find(stack.rbegin(), stack.rend(), popupIndex);
    if (it != stack.rend()) stack.erase(std::next(it).base());
    // The stack ignores a push of the popup pushed last; a closed popup may open again.
    const int keep = popups->popup_index;
    popups->popup_index = -1;
    popups->Popup_Push();
    // The -1 was pushed only to be the last index pushed; left on top, it would make ShowTop
    // return early.
    if (!stack.empty() && stack.back() == -1) stack.pop_back();
    popups->popup_index = keep;
}
