// The text field: what the player types (Korean through the input method's composition
// included) reads back, the keys edit it, Return submits, Escape and a press elsewhere
// leave it; and layout files build scroll views, recycled rows, text lists and fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Collider2D.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISpringPanel.h"
#include "platform/ui/UITextList.h"
#include "platform/ui/UIWrapContent.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class TextInputTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UISprite* frame = Sprite("Coupon", root, "white", 300, 60, 1, {0, 100, 0});
        frame->gameObject()->AddComponent<BoxCollider2D>();
        label = Node("Label", frame->gameObject())->AddComponent<UILabel>();
        label->SetText("Enter the code");
        input = frame->gameObject()->AddComponent<UIInput>();
        input->label = label;
        input->onSubmit.push_back(EventDelegate([this](GameObject*) { submitted.push_back(input->value()); }));
        input->onChange.push_back(EventDelegate([this](GameObject*) { ++changes; }));
        UISprite* other = Sprite("Other", root, "white", 100, 100, 1, {0, -300, 0});
        other->gameObject()->AddComponent<BoxCollider2D>();
        elsewhere = other->gameObject();
        UISystem::LayoutNow();
        backend->Step();
    }
    void Select() {
        backend->Click(input->gameObject());
        backend->Step();
        ASSERT_TRUE(input->isSelected());
    }
    // The label without the blinking caret.
    std::string Shown() const {
        std::string s = label->text();
        if (const std::size_t bar = s.find('|'); bar != std::string::npos) s.erase(bar, 1);
        return s;
    }

    UILabel* label = nullptr;
    UIInput* input = nullptr;
    GameObject* elsewhere = nullptr;
    std::vector<std::string> submitted;
    int changes = 0;
};

}  // namespace

TEST_F(TextInputTest, TypedTextIncludingKoreanReadsBack) {
    EXPECT_FALSE(InputEvents::textInputWanted());
    Select();
    EXPECT_TRUE(InputEvents::textInputWanted());  // the input method and keyboard come on
    EXPECT_GT(InputEvents::textInputRect().width, 0.0f);
    backend->TypeText("AB");
    backend->Step();
    EXPECT_EQ(input->value(), "AB");
    // 쿠폰 built syllable by syllable: the composition shows but is not the value yet.
    for (const char* step : {"ㅋ", "쿠"}) {
        backend->ComposeText(step);
        backend->Step();
        EXPECT_EQ(input->value(), "AB");
        EXPECT_EQ(Shown(), std::string("AB") + step);
    }
    backend->TypeText("쿠");
    backend->ComposeText("ㅍ");
    backend->Step();
    backend->ComposeText("폰");
    backend->Step();
    backend->TypeText("폰");
    backend->ComposeText("");
    backend->Step();
    EXPECT_EQ(input->value(), "AB쿠폰");
    EXPECT_EQ(input->caret(), 4);
    EXPECT_EQ(Shown(), "AB쿠폰");
    EXPECT_EQ(changes, 3);
    // Code reads and writes it.
    input->SetValue("XY1234");
    EXPECT_EQ(input->value(), "XY1234");
    EXPECT_EQ(changes, 4);
}

TEST_F(TextInputTest, KeysEditAtTheCaretAndReturnSubmits) {
    Select();
    backend->TypeText("AC12");
    backend->Step();
    backend->KeyPress(KeyCode::LeftArrow);
    backend->KeyPress(KeyCode::LeftArrow);
    backend->Step();
    backend->TypeText("B");
    backend->KeyDown(KeyCode::Backspace);
    backend->KeyDown(KeyCode::Backspace, true);  // held: the platform repeats it
    backend->KeyUp(KeyCode::Backspace);
    backend->Step();
    EXPECT_EQ(input->value(), "A12");
    backend->KeyPress(KeyCode::Home);
    backend->KeyPress(KeyCode::Delete);
    backend->KeyPress(KeyCode::End);
    backend->TypeText("3\n\t");  // control characters are dropped
    backend->Step();
    EXPECT_EQ(input->value(), "123");
    // The field's keys do not reach the game's key checks.
    EXPECT_FALSE(InputEvents::GetKeyDown(KeyCode::End));
    backend->KeyPress(KeyCode::Return);
    backend->Step();
    EXPECT_EQ(submitted, std::vector<std::string>{"123"});
    EXPECT_FALSE(input->isSelected());
    EXPECT_FALSE(InputEvents::textInputWanted());
    EXPECT_EQ(label->text(), "123");
}

TEST_F(TextInputTest, TheLimitCountsCharactersAndLeavingShowsTheDefaultText) {
    input->characterLimit = 6;
    Select();
    EXPECT_EQ(Shown(), "");  // selected and empty: no default text
    backend->TypeText("가나다라마바사");
    backend->Step();
    EXPECT_EQ(input->value(), "가나다라마바");
    // Escape leaves the field and is not the back key then.
    backend->BackKey();
    backend->Step();
    EXPECT_FALSE(input->isSelected());
    EXPECT_FALSE(InputEvents::backKeyDown());
    // A press elsewhere leaves it too; empty, the default text comes back.
    Select();
    input->SetValue("");
    backend->Click(elsewhere);
    backend->Step();
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(label->text(), "Enter the code");
    // Text code writes into the label (a message) stays until the field is used again.
    label->SetText("Wrong code");
    backend->Step(40);
    EXPECT_EQ(label->text(), "Wrong code");
    backend->BackKey();
    backend->Step();
    EXPECT_TRUE(InputEvents::backKeyDown());  // not selected: the back key is the game's
}

TEST_F(TextInputTest, LayoutFilesBuildListsAndFields) {
    const std::string text = R"({
      "name": "Options",
      "children": [
        {"name": "Map", "panel": {"depth": 2, "clip": [0, 0, 600, 1000]},
         "scrollView": {"movement": "Vertical", "dampenStrength": 4, "scrollWheelFactor": 0.5},
         "springPanel": {"target": [0, 300], "strength": 8},
         "children": [
           {"name": "Rows", "wrapContent": {"itemSize": 200, "minIndex": -72, "maxIndex": 0}}
         ]},
        {"name": "Coupon", "widget": {"size": [300, 60]},
         "input": {"label": "Label", "characterLimit": 6},
         "children": [{"name": "Label", "label": {"textId": -1, "text": "Code"}}]},
        {"name": "Log", "widget": {"size": [400, 200]}, "textList": {"label": "Text", "style": "Chat"},
         "children": [{"name": "Text", "label": {"text": ""}}]},
        {"name": "Bad", "textList": {"style": "Chat"}}
      ]
    })";
    GameObject* go = UILayout::InstantiateText(text, "UI/Options", root);
    EXPECT_EQ(UILayout::LastErrorCount(), 1);  // the text list without a label
    auto* view = UILayout::Find<UIScrollView>(go, "Map");
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->dampenStrength, 4.0f);
    EXPECT_FLOAT_EQ(view->scrollWheelFactor, 0.5f);
    auto* spring = UILayout::Find<UISpringPanel>(go, "Map");
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->enabled());
    EXPECT_FLOAT_EQ(spring->target.y, 300.0f);
    auto* rows = UILayout::Find<UIWrapContent>(go, "Map/Rows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->minIndex, -72);
    EXPECT_FLOAT_EQ(rows->itemSize, 200.0f);
    auto* field = UILayout::Find<UIInput>(go, "Coupon");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->label.get(), UILayout::Find<UILabel>(go, "Coupon/Label"));
    EXPECT_EQ(field->characterLimit, 6);
    EXPECT_NE(field->GetComponent<BoxCollider2D>(), nullptr);
    auto* log = UILayout::Find<UITextList>(go, "Log");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->style, UITextListStyle::Chat);
    EXPECT_EQ(log->textLabel.get(), UILayout::Find<UILabel>(go, "Log/Text"));
}
