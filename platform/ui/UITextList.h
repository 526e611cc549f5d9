// UITextList: a scrolling list of text entries shown in one label (a log, a list of
// messages): entries are added at the end, broken into lines at the label's width, and the
// label shows as many whole lines as its height holds, from where the scroll value says.
// The wheel and drags over it scroll it.
//
//   auto* list = go->AddComponent<engine::UITextList>();
//   list->textLabel = label;                 // its height decides how many lines show
//   list->Add("First entry");
//   list->SetScrollValue(0);                 // 0: the first lines (Text) or the newest (Chat)
//   const std::string& shown = list->textLabel->text();
//
// Styles: Text shows the first lines at scroll value 0 and the last at 1; Chat shows the
// newest at the bottom at 0 and goes back in time toward 1. Only the last
// paragraphHistory entries are kept.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/PointerHandlers.h"
#include "platform/core/Ref.h"

namespace engine {

class UILabel;

enum class UITextListStyle { Text = 0, Chat = 1 };

class UITextList : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<UILabel> textLabel;
    UITextListStyle style = UITextListStyle::Text;
    int paragraphHistory = 100;
    // Lines per notch of the wheel.
    float linesPerNotch = 3.0f;

    void Add(const std::string& text);
    void Clear();
    // 0..1 (clamped); the scroll bar's value.
    float scrollValue() const { return m_Scroll; }
    void SetScrollValue(float value);
    // Lines past what the label shows (0 when everything fits).
    int scrollableLines() const;
    const std::deque<std::string>& paragraphs() const { return m_Paragraphs; }
    // Lays the entries out again (after the label's size or font changed).
    void Rebuild();

    void OnDragPress(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

protected:
    void Start() override;

private:
    int VisibleLines() const;
    void ScrollByLines(float lines);
    void UpdateVisibleText();

    std::deque<std::string> m_Paragraphs;
    std::vector<std::string> m_Lines;
    float m_Scroll = 0.0f;
    float m_DragLines = 0.0f;
};

}  // namespace engine
