#include "shell/stage/Popup_Manager.h"

#include "platform/core/Recorder.h"
#include "platform/core/Time.h"

void Popup_Manager::Awake() {
    if (engine::SingletonSlot<Popup_Manager>::Get() == nullptr) engine::SingletonSlot<Popup_Manager>::Set(this);
}

void Popup_Manager::OnDestroy() { engine::SingletonSlot<Popup_Manager>::Clear(this); }

void Popup_Manager::Popup_Push() {
    if (m_LastPushed == popup_index) return;
    m_LastPushed = popup_index;
    engine::Recorder<Pushed>::Add({popup_index, engine::Time::frameCount()});
    popup_stack.push_back(popup_index);
}
