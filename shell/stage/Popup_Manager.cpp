#include "shell/stage/Popup_Manager.h"

Popup_Manager* Popup_Manager::INSTANCE() {
    if (Popup_Manager* cached = s_Instance.get()) return cached;
    Popup_Manager* found = engine::FindObjectOfType<Popup_Manager>();
    if (found == nullptr) found = engine::GameObject::Create("Popup_Manager")->AddComponent<Popup_Manager>();
    s_Instance = found;
    return found;
}

void Popup_Manager::Awake() {
    if (s_Instance.get() == nullptr) s_Instance = this;
}

void Popup_Manager::OnDestroy() {
    if (s_Instance.get() == this) s_Instance = nullptr;
}

void Popup_Manager::Popup_Push() {
    if (!List_Pushed.empty() && List_Pushed.back() == popup_index) return;
    List_Pushed.push_back(popup_index);
    popup_stack.push_back(popup_index);
}
