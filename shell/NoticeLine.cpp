/*
 * Show restarts a countdown that Update runs down in unscaled time, so a notice also disappears
 * while the game's time scale is zero.
 */
#include "shell/NoticeLine.h"

#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"

void NoticeLine::Show(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
    if (m_Line) m_Line->SetActive(true);
    m_Left = ShowSeconds;
}

bool NoticeLine::IsShowing() const { return m_Line && m_Line->activeSelf(); }

void NoticeLine::Update() {
    if (m_Left <= 0.0f) return;
    m_Left -= engine::Time::unscaledDeltaTime();
    if (m_Left <= 0.0f && m_Line) m_Line->SetActive(false);
}
