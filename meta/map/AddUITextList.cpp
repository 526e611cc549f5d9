/*
 * Reads the label's text once in Awake, before the list adds anything; Show then adds that stored
 * text on each call.
 */
#include "meta/map/AddUITextList.h"

#include "platform/ui/UILabel.h"
#include "platform/ui/UITextList.h"

void AddUITextList::Awake() {
    m_UITextList = GetComponent<engine::UITextList>();
    if (m_UITextList && m_UITextList->textLabel) m_Text = m_UITextList->textLabel->text();
    Show();
}

void AddUITextList::Show() {
    if (!m_UITextList) return;
    m_UITextList->SetScrollValue(0.0f);
    m_UITextList->Add(m_Text);
}
