#include "shell/NoticeLine.h"

#include "platform/core/Time.h"
#include "platform/render/TextLabel.h"

void NoticeLine::Show(const std::string& text) {
    if (m_Text) {
        m_Text->text = text;
        m_Text->fontSize = m_FontSize;
        const float width = m_Text->WorldSize().x;
        if (m_MaxWidth > 0.0f && width > m_MaxWidth) m_Text->fontSize = m_FontSize * m_MaxWidth / width;
    }
    if (m_Line) m_Line->SetActive(true);
    m_Left = ShowSeconds;
}

bool NoticeLine::IsShowing() const { return m_Line && m_Line->activeSelf(); }

void NoticeLine::Update() {
    if (m_Left <= 0.0f) return;
    m_Left -= engine::Time::unscaledDeltaTime();
    if (m_Left <= 0.0f && m_Line) m_Line->SetActive(false);
}
