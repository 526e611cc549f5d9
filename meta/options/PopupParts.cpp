/*
 * Acts on a popup passed in by reference and holds no state of its own. The close helpers look for
 * an animation component on the popup's own object and leave the closing to it when there is one.
 */
#include "meta/options/PopupParts.h"

#include "platform/ui/UILabel.h"
#include "shell/TextLocalization.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "storage/TableDataManager.h"

namespace popupparts {

engine::Ref<engine::GameObject> FindObject(engine::Component& pop, const std::string& path) {
    return engine::UILayout::FindObject(pop.gameObject(), path);
}

std::string Text(int id) { return TableDataManager::Instance()->GetLocalizeText(id); }

void FontChange(engine::Component& pop) {
    for (engine::UILabel* label : pop.GetComponentsInChildren<engine::UILabel>(true)) {
        FontManager* font = label->GetComponent<FontManager>();
        // Adding the component only when it is missing keeps repeated calls from stacking a second
        // FontManager on the same label.
        if (font == nullptr) font = label->gameObject()->AddComponent<FontManager>();
        font->FontSetting();
    }
}

void CloseToBottom(engine::Component& pop) {
    if (auto* closer = pop.GetComponent<Parent_Pop>()) {
        closer->MoveToBottom();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}

void CloseComeBack(engine::Component& pop) {
    if (auto* closer = pop.GetComponent<Parent_Pop>()) {
        closer->ComeBackGame();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}

void CloseToTop(engine::Component& pop) {
    if (auto* closer = pop.GetComponent<Child_Pop>()) {
        closer->MoveToTop();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
}

void Push(int index) {
    Popup_Manager* stack = Popup_Manager::INSTANCE();
    // Popup_Push takes no argument; the choice travels through popup_index, so it must be set
    // before the call.
    stack->popup_index = index;
    stack->Popup_Push();
}

}  // namespace popupparts
