// UIInput: a text field the player types into (the options popup's coupon code, the
// developer's stage number). A click on its click area selects it: the platform's text
// input comes on (the input method for Korean, Japanese or Chinese with its candidate
// window by the field; the on-screen keyboard on a phone), typed text goes in at the caret,
// and the label shows the text with what the input method is composing and a blinking
// caret. Game code reads and writes the text with value() / SetValue().
//
//   auto* input = field->AddComponent<engine::UIInput>();   // next to a click area
//   input->label = fieldLabel;          // shows the text; its own text is the default text
//   input->characterLimit = 6;
//   engine::EventDelegate::Add(input->onSubmit, engine::EventDelegate(pop, "CpApply"));
//   const std::string typed = input->value();
//
// Keys while selected: Backspace and Delete remove a character, Left/Right/Home/End move
// the caret, Return submits (onSubmit) and leaves the field, Escape leaves it (and is not
// the back key then). A press anywhere else leaves it too. While a field is selected it
// takes the keys and text of the frame, so they do not reach the game's key checks.
//
// Rules:
// - Text is UTF-8; the caret and characterLimit count characters (code points); control
//   characters are dropped.
// - onChange runs after every change of the text (typing or SetValue), onSubmit on Return;
//   UIInput::current is the field whose handlers run.
// - Not selected and empty, the label shows the default text: defaultText, or the label's
//   localised text id when it has one (it follows language changes). Text that code writes
//   into the label itself (a message) stays until the field is selected or its value set.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace engine {

class UILabel;

class UIInput : public Component {
public:
    Ref<UILabel> label;
    std::string defaultText;
    int characterLimit = 0;  // 0: none
    std::vector<EventDelegate> onSubmit;
    std::vector<EventDelegate> onChange;

    static inline UIInput* current = nullptr;
    // The selected field, or null.
    static UIInput* selection();

    UIInput() = default;
    // A clone keeps the settings and text, not the selection.
    UIInput(const UIInput& o);

    const std::string& value() const { return m_Value; }
    void SetValue(const std::string& text);
    bool isSelected() const;
    void SetSelected(bool selected);
    // The caret, in characters from the start.
    int caret() const;
    const std::string& composition() const { return m_Composition; }
    // Runs onSubmit.
    void Submit();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;

private:
    bool Handle(const InputEvent& e);
    void Insert(const std::string& text);
    void Changed();
    void ShowText();
    void TakeDefault();

    std::string m_Value;
    std::size_t m_Caret = 0;  // bytes
    std::string m_Composition;
    int m_Listener = 0;
    int m_DefaultTextId = -1;
    bool m_HaveDefault = false;
    int m_SelectedFrame = -1;
    bool m_CaretShown = true;
    float m_BlinkAt = 0.0f;
};

}  // namespace engine
