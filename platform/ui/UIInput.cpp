/*
 * Runs a text field around one shared reference to the selected field. Selecting a field adds its
 * listener to the input events; Handle then edits m_Value and m_Caret, runs onChange through
 * Changed and redraws the label through ShowText. Update does the work of each frame: leaving on a
 * press elsewhere, blinking the caret, and telling the platform where the field is. SetSelected is
 * the one place that sets the reference, so listener, composition and text input change along with
 * it. m_Caret is a byte offset that has to sit at the start of a character or at the end of the
 * text.
 */
#include "platform/ui/UIInput.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/InputEvents.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace engine {

namespace {

// Allocated once and never freed, so it is still there if a field is torn down while the program
// exits.
Ref<UIInput>& Selected() {
    static auto* s = new Ref<UIInput>();
    return *s;
}

constexpr float kBlinkSeconds = 0.5f;
const char* const kCaretMark = "|";

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Steps back one byte, then over continuation bytes to the lead byte: in "aé" (3 bytes) from 3 to
// 2 to 1.
std::size_t PrevStart(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && Continuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}

std::size_t NextStart(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && Continuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// Counts the bytes that start a character, up to byte offset end: "aé" gives 2, and 1 with end =
// 1.
int Characters(const std::string& s, std::size_t end = std::string::npos) {
    int n = 0;
    const std::size_t stop = std::min(end, s.size());
    for (std::size_t i = 0; i < stop; ++i) n += Continuation(static_cast<unsigned char>(s[i])) ? 0 : 1;
    return n;
}

// The text without control characters (line breaks, tabs, escapes).
std::string Printable(const std::string& s) {
    std::string out;
    for (char ch : s) {
        // Compared unsigned: where char is signed, the bytes of multi-byte characters are negative
        // and would be dropped as below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) continue;
        out += ch;
    }
    return out;
}

}  // namespace

UIInput* UIInput::selection() { return Selected().get(); }

// Members not listed take their initial values, so the clone has no listener id and reads its own
// label's default when first used.
UIInput::UIInput(const UIInput& o)
    : Component(o),
      label(o.label),
      defaultText(o.defaultText),
      characterLimit(o.characterLimit),
      onSubmit(o.onSubmit),
      onChange(o.onChange),
      m_Value(o.m_Value),
      m_Caret(o.m_Value.size()) {}

bool UIInput::isSelected() const { return Selected().get() == this; }

int UIInput::caret() const { return Characters(m_Value, m_Caret); }

// Has to run before the field first writes to its label, or typed text would be taken for the
// default; SetValue and SetSelected call it too because they may come before Start. It runs once
// even without a label, so assign the label first.
void UIInput::TakeDefault() {
    if (m_HaveDefault) return;
    m_HaveDefault = true;
    UILabel* l = label.get();
    if (l == nullptr) return;
    m_DefaultTextId = l->textId;
    if (defaultText.empty()) defaultText = l->text();
}

void UIInput::Start() {
    TakeDefault();
    if (!m_Value.empty()) ShowText();
}

void UIInput::SetValue(const std::string& text) {
    TakeDefault();
    std::string v = Printable(text);
    if (characterLimit > 0 && Characters(v) > characterLimit) {
        std::size_t end = 0;
        // Cuts on a character boundary: "añbc" with a limit of 3 gives ends 1, 3 and 4, keeping
        // the 4 bytes of "añb".
        for (int n = 0; n < characterLimit; ++n) end = NextStart(v, end);
        v.resize(end);
    }
    const bool changed = v != m_Value;
    m_Value = v;
    m_Caret = m_Value.size();
    ShowText();
    if (changed) Changed();
}

void UIInput::Changed() {
    // Saved and put back because a handler may set another field's value, which runs that field's
    // handlers inside this call.
    UIInput* previous = current;
    current = this;
    EventDelegate::Execute(onChange, gameObject());
    current = previous;
}

void UIInput::Submit() {
    UIInput* previous = current;
    current = this;
    EventDelegate::Execute(onSubmit, gameObject());
    current = previous;
}

void UIInput::ShowText() {
    UILabel* l = label.get();
    if (l == nullptr) return;
    if (!isSelected()) {
        if (m_Value.empty() && m_DefaultTextId >= 0) {
            l->SetTextId(m_DefaultTextId);
            return;
        }
        // Without an id, a language change or enabling the label can't overwrite what the field
        // shows; SetTextId above brings the id back.
        l->textId = -1;
        l->SetText(m_Value.empty() ? defaultText : m_Value);
        return;
    }
    l->textId = -1;
    // With value "abc", caret 2 and composition "x", the label shows "abx|c". The mark and
    // composition are never part of m_Value.
    std::string shown = m_Value.substr(0, m_Caret) + m_Composition;
    if (m_CaretShown) shown += kCaretMark;
    shown += m_Value.substr(m_Caret);
    l->SetText(shown);
}

void UIInput::SetSelected(bool selected) {
    TakeDefault();
    if (selected == isSelected()) return;
    if (selected) {
        if (!isActiveAndEnabled()) return;
        // Done while the reference still names the other field; once it is replaced, that field's
        // SetSelected(false) would return early and leave its listener in place.
        if (UIInput* other = Selected().get()) other->SetSelected(false);
        Selected() = this;
        m_Caret = m_Value.size();
        m_Composition.clear();
        m_CaretShown = true;
        m_BlinkAt = Time::realtimeSinceStartup() + kBlinkSeconds;
        m_SelectedFrame = Time::frameCount();
        m_Listener = InputEvents::AddListener([this](const InputEvent& e) { return Handle(e); });
        ShowText();
        return;
    }
    // Cleared before ShowText, which then draws the unselected form, without caret mark or
    // composition.
    Selected() = nullptr;
    InputEvents::RemoveListener(m_Listener);
    m_Listener = 0;
    m_Composition.clear();
    InputEvents::StopTextInput();
    ShowText();
}

void UIInput::Insert(const std::string& text) {
    std::string add = Printable(text);
    if (add.empty()) return;
    if (characterLimit > 0) {
        // With a limit of 6 and 4 characters present, an insert of 3 keeps its first 2.
        const int room = characterLimit - Characters(m_Value);
        if (room <= 0) return;
        if (Characters(add) > room) {
            std::size_t end = 0;
            for (int n = 0; n < room; ++n) end = NextStart(add, end);
            add.resize(end);
        }
    }
    m_Value.insert(m_Caret, add);
    m_Caret += add.size();
    Changed();
}

// Takes the frame's keys and text while selected, in the order they came.
bool UIInput::Handle(const InputEvent& e) {
    if (!isSelected()) return false;
    m_CaretShown = true;
    m_BlinkAt = Time::realtimeSinceStartup() + kBlinkSeconds;
    switch (e.type) {
        case InputEventType::TextInput:
            m_Composition.clear();
            Insert(e.text);
            ShowText();
            return true;
        case InputEventType::TextComposition:
            m_Composition = Printable(e.text);
            ShowText();
            return true;
        case InputEventType::BackKey:
            // Escape leaves the field (the KeyDown that follows does nothing more).
            SetSelected(false);
            return true;
        case InputEventType::KeyDown: {
            // While the input method composes, its keys are its own.
            if (!m_Composition.empty()) return true;
            // Kept to tell edits from caret moves: arrows, or Backspace at the start, redraw
            // without running onChange.
            const std::string before = m_Value;
            switch (e.key) {
                case KeyCode::Backspace:
                    if (m_Caret > 0) {
                        const std::size_t from = PrevStart(m_Value, m_Caret);
                        m_Value.erase(from, m_Caret - from);
                        m_Caret = from;
                    }
                    break;
                case KeyCode::Delete:
                    if (m_Caret < m_Value.size()) m_Value.erase(m_Caret, NextStart(m_Value, m_Caret) - m_Caret);
                    break;
                case KeyCode::LeftArrow: m_Caret = PrevStart(m_Value, m_Caret); break;
                case KeyCode::RightArrow: m_Caret = NextStart(m_Value, m_Caret); break;
                case KeyCode::Home: m_Caret = 0; break;
                case KeyCode::End: m_Caret = m_Value.size(); break;
                case KeyCode::Return:
                case KeyCode::KeypadEnter:
                    // Submitted before leaving, so handlers run while the field is still selected.
                    Submit();
                    SetSelected(false);
                    return true;
                case KeyCode::Escape:
                    SetSelected(false);
                    return true;
                default: break;
            }
            if (m_Value != before) Changed();
            ShowText();
            return true;
        }
        default:
            return false;
    }
}

void UIInput::Update() {
    if (!isSelected()) return;
    // A press on anything else leaves the field; the press that selected it does not.
    if (InputEvents::pointerDownThisFrame() && m_SelectedFrame != Time::frameCount()) {
        SetSelected(false);
        return;
    }
    const float now = Time::realtimeSinceStartup();
    if (now >= m_BlinkAt) {
        m_CaretShown = !m_CaretShown;
        m_BlinkAt = now + kBlinkSeconds;
        ShowText();
    }
    // The input method's candidate window goes by the field.
    const UIWidget* w = GetComponent<UIWidget>();
    // The field's own widget gives the position, or the label when it has none.
    if (w == nullptr && label) w = label.get();
    const Camera* cam = w != nullptr ? UISystem::CameraFor(w->gameObject()) : nullptr;
    Rect screen;
    if (cam != nullptr) {
        Vector3 corners[4];
        w->GetWorldCorners(corners);
        const Vector3 a = cam->WorldToScreenPoint(corners[0]);
        const Vector3 b = cam->WorldToScreenPoint(corners[2]);
        // The two opposite corners are put in order, as the projection may swap them.
        screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    // Sent every frame while selected, so the rectangle follows a moving field.
    InputEvents::StartTextInput(screen);
}

void UIInput::OnPointerDown(const PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    SetSelected(true);
    // Set here as well because SetSelected returns early for a field already selected; without it,
    // Update would take a second click on the field for a press elsewhere.
    m_SelectedFrame = Time::frameCount();
}

void UIInput::OnDisable() { SetSelected(false); }

void UIInput::OnDestroy() {
    if (isSelected()) SetSelected(false);
}

}  // namespace engine
