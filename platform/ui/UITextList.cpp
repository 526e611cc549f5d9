/*
 * Keeps the entries as given and, beside them, the wrapped lines made from them. Adding an entry
 * or calling Rebuild wraps everything again, while scrolling only picks another window of the
 * lines. Wheel and drag input both become a line count, which ScrollByLines turns into a change of
 * the 0..1 scroll value.
 */
#include "platform/ui/UITextList.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UILabel.h"

namespace engine {

void UITextList::Start() { Rebuild(); }

void UITextList::Add(const std::string& text) {
    m_Paragraphs.push_back(text);
    while (paragraphHistory > 0 && static_cast<int>(m_Paragraphs.size()) > paragraphHistory) m_Paragraphs.pop_front();
    Rebuild();
}

void UITextList::Clear() {
    m_Paragraphs.clear();
    m_Lines.clear();
    m_Scroll = 0.0f;
    UpdateVisibleText();
}

void UITextList::Rebuild() {
    m_Lines.clear();
    if (UILabel* label = textLabel.get()) {
        for (const std::string& p : m_Paragraphs) {
            std::vector<std::string> lines = label->WrapText(p);
            // An entry that wraps to nothing still takes up one blank line.
            if (lines.empty()) lines.emplace_back();
            m_Lines.insert(m_Lines.end(), lines.begin(), lines.end());
        }
    }
    UpdateVisibleText();
}

int UITextList::VisibleLines() const {
    const UILabel* label = textLabel.get();
    if (label == nullptr) return 0;
    const float pitch = label->lineHeight() + static_cast<float>(label->spacingY);
    if (pitch <= 0.0f) return 0;
    // n lines take n * height + (n - 1) * spacing.
    const float room = static_cast<float>(label->height()) + static_cast<float>(label->spacingY);
    // With height 100, line height 20 and spacing 5, 105 / 25 = 4.2 gives 4 lines. The small
    // addition keeps an exact fit from rounding down a line, and a label too short for one line
    // still shows one.
    return std::max(1, static_cast<int>(std::floor(room / pitch + 0.001f)));
}

int UITextList::scrollableLines() const {
    return std::max(0, static_cast<int>(m_Lines.size()) - VisibleLines());
}

void UITextList::SetScrollValue(float value) {
    m_Scroll = Mathf::Clamp01(value);
    UpdateVisibleText();
}

void UITextList::ScrollByLines(float lines) {
    const int extra = scrollableLines();
    if (extra <= 0) return;
    // Text: scrolling down (positive lines) shows later lines; Chat counts back from the end.
    const float sign = style == UITextListStyle::Text ? 1.0f : -1.0f;
    // With 12 extra lines, scrolling by 3 changes the value by 0.25.
    SetScrollValue(m_Scroll + sign * lines / static_cast<float>(extra));
}

void UITextList::UpdateVisibleText() {
    UILabel* label = textLabel.get();
    if (label == nullptr) return;
    const int shown = VisibleLines();
    const int extra = scrollableLines();
    const int offset = static_cast<int>(std::lround(m_Scroll * static_cast<float>(extra)));
    const int first = style == UITextListStyle::Text ? offset : extra - offset;
    std::string text;
    const int last = std::min(static_cast<int>(m_Lines.size()), first + shown);
    for (int i = std::max(0, first); i < last; ++i) {
        // Testing i as well as the text keeps the line break after a blank first line.
        if (!text.empty() || i > first) text += '\n';
        text += m_Lines[static_cast<std::size_t>(i)];
    }
    label->SetText(text);
}

void UITextList::OnDragPress(const PointerEvent&) { m_DragLines = 0.0f; }

void UITextList::OnDrag(const PointerEvent& e) {
    const UILabel* label = textLabel.get();
    if (label == nullptr) return;
    const float pitch = label->lineHeight() + static_cast<float>(label->spacingY);
    if (pitch <= 0.0f) return;
    // Dragging up shows later lines; whole lines at a time, the rest kept for the next move.
    m_DragLines += e.delta.y / pitch;
    // Truncation works alike in both directions: a drag of 60 at pitch 25 is 2.4 lines, so 2
    // scroll and 0.4 waits.
    const float whole = std::trunc(m_DragLines);
    if (whole == 0.0f) return;
    m_DragLines -= whole;
    ScrollByLines(whole);
}

// Positive scroll moves toward earlier lines in both styles, since ScrollByLines flips the sign
// for Chat.
void UITextList::OnScroll(const PointerEvent& e) { ScrollByLines(-e.scroll * linesPerNotch); }

}  // namespace engine
