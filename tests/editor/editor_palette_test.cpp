// The palette: a right click opens and closes a group's list (not a group of one; a double
// click does nothing), a left click on a listed entry shows and selects it and closes the
// list, a click on the button selects its shown entry again; selecting a drop direction
// shows every cell's arrows.
#include <gtest/gtest.h>

#include "editor/DropEBoard.h"
#include "editor_fixture.h"
#include "platform/ui/UISprite.h"

using editortest::EditorTest;

namespace {

CompManager* Button(const std::string& group) {
    engine::GameObject* go = engine::GameObject::Find("EditorMode/Palette/" + group);
    return go != nullptr ? go->GetComponent<CompManager>() : nullptr;
}

}  // namespace

TEST_F(EditorTest, PaletteButtonsOpenTheirListsAndSelectEntries) {
    ASSERT_NE(Open(kTest), nullptr);
    // Two clicks of one button on one object are a double click however slow the run is.
    engine::InputEvents::SetDoubleClickTime(60.0f);
    // After start-up the first entry of the last button is selected.
    ASSERT_NE(manager->SelectComp(), nullptr);
    EXPECT_EQ(manager->SelectComp(), CompManager::GetEtcComp(EtcType::Focus));

    CompManager* wafer = Button("Wafer");
    ASSERT_NE(wafer, nullptr);
    EXPECT_EQ(wafer->Ext_Cnt, 3);
    EXPECT_FALSE(wafer->m_Extension->activeSelf());
    backend->Click(wafer->gameObject(), MouseButton::Right);
    backend->Step();
    EXPECT_TRUE(wafer->m_Extension->activeSelf());

    // The third wafer (defence 3) from the open list.
    PanelComp* third = CompManager::GetPanelComp(PanelType::Wafer_floor, 3);
    ASSERT_NE(third, nullptr);
    backend->Click(third->gameObject(), MouseButton::Left);
    backend->Step();
    EXPECT_EQ(manager->SelectComp(), third);
    EXPECT_EQ(wafer->ShowComp.get(), third);
    EXPECT_FALSE(wafer->m_Extension->activeSelf());
    EXPECT_EQ(wafer->m_ToggleImage->spriteName(), third->m_Image->spriteName());

    // Another group's button, then this one again: its shown entry is selected again.
    backend->Click(Button("Jam")->gameObject(), MouseButton::Left);
    backend->Step();
    EXPECT_EQ(manager->SelectComp(), CompManager::GetPanelComp(PanelType::Jam, -1));
    backend->Click(Button("Jam")->gameObject(), MouseButton::Right);  // a group of one: no list
    backend->Step();
    EXPECT_FALSE(Button("Jam")->m_Extension->activeSelf());
    backend->Click(wafer->gameObject(), MouseButton::Left);
    backend->Step();
    EXPECT_EQ(manager->SelectComp(), third);

    // Open, then a second right click at once is a double click, which does nothing; the
    // next one is a single again and closes the list.
    backend->Click(wafer->gameObject(), MouseButton::Right);
    backend->Step();
    backend->Click(wafer->gameObject(), MouseButton::Right);
    backend->Step();
    EXPECT_TRUE(wafer->m_Extension->activeSelf());
    backend->Click(wafer->gameObject(), MouseButton::Right);
    backend->Step();
    EXPECT_FALSE(wafer->m_Extension->activeSelf());
}

TEST_F(EditorTest, SelectingADropDirectionShowsEveryCellsArrows) {
    ASSERT_NE(Open(kTest), nullptr);
    auto arrowsShown = [&] {
        int shown = 0;
        for (int index = 0; index < 81; ++index) shown += Cell(index)->Drop_EBoard->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    };
    Select(DropEntry(DROP_DIR::D));
    EXPECT_EQ(arrowsShown(), 81);
    Select(PanelEntry(PanelType::Jam, -1));
    EXPECT_EQ(arrowsShown(), 0);
}
