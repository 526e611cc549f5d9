// Recycled rows and the text list: 292 entries through seven rows, filled for every real
// index once on the way down and once on the way back, rows always covering the window in
// order; a jump re-places them at once; the list stops at its ends. The text list shows
// its entries' lines from its scroll value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/input/Collider2D.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextList.h"
#include "platform/ui/UIWrapContent.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

constexpr int kEntries = 292;
constexpr int kRows = 7;
constexpr float kPitch = 100.0f;

class WrapTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* list = Node("List", root);
        auto* clip = list->AddComponent<UIPanel>();
        clip->SetDepth(1);
        clip->clipping = UIClipping::SoftClip;
        clip->SetClipRegion({0, -300}, {600, 600});  // the window's top at the content's 0
        view = list->AddComponent<UIScrollView>();
        content = Node("Content", list, {0, -50, 0});  // row 0's middle half a row down
        content->SetActive(false);
        wrap = content->AddComponent<UIWrapContent>();
        wrap->itemSize = kPitch;
        wrap->minIndex = -(kEntries - 1);
        wrap->maxIndex = 0;
        wrap->onInitializeItem.Add([this](GameObject* row, int, int real) {
            fills.push_back(real);
            row->GetComponentInChildren<UILabel>(true)->SetText("Entry " + std::to_string(-real + 1));
        });
        for (int i = 0; i < kRows; ++i) {
            GameObject* row = Node("Row", content, {0, 1000.0f * i, 0});  // any order: the sort puts them right
            row->AddComponent<UISprite>()->SetDimensions(580, 100);
            row->GetComponent<UISprite>()->SetSpriteName("white");
            row->AddComponent<BoxCollider2D>();
            Node("Label", row)->AddComponent<UILabel>();
        }
        wrap->SortBasedOnScrollMovement();
        content->SetActive(true);
        backend->Step();
    }
    float Y() const { return view->transform()->localPosition.y; }
    // Every row shows the entry of its real index, and the rows stand at consecutive
    // indices around the window (which they cover).
    void ExpectRowsCoverTheWindow() {
        std::vector<int> reals;
        for (Transform* row : wrap->rows()) {
            const int real = wrap->RealIndexOf(row);
            reals.push_back(real);
            EXPECT_EQ(row->gameObject()->GetComponentInChildren<UILabel>()->text(), "Entry " + std::to_string(-real + 1));
        }
        std::sort(reals.begin(), reals.end());
        for (std::size_t i = 1; i < reals.size(); ++i) ASSERT_EQ(reals[i], reals[i - 1] + 1) << "at y " << Y();
        // The window is [-550 - Y, 50 - Y] in the content's space; a row stands at
        // real * kPitch and is kPitch tall.
        const float windowBottom = -550.0f - Y(), windowTop = 50.0f - Y();
        EXPECT_LE(static_cast<float>(reals.front()) * kPitch - kPitch * 0.5f, windowBottom + 1.0f) << "at y " << Y();
        EXPECT_GE(static_cast<float>(reals.back()) * kPitch + kPitch * 0.5f, windowTop - 1.0f) << "at y " << Y();
    }

    UIScrollView* view = nullptr;
    GameObject* content = nullptr;
    UIWrapContent* wrap = nullptr;
    std::vector<int> fills;
};

std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1) out.push_back(i);
    return out;
}

}  // namespace

TEST_F(WrapTest, EveryRealIndexIsFilledOnceDownAndOnceBack) {
    EXPECT_EQ(fills, Range(0, -(kRows - 1)));  // the sort fills the seven rows once
    ExpectRowsCoverTheWindow();
    // Down to the last entry in uneven steps, then back to the top.
    const float end = (kEntries - 6) * kPitch;
    fills.clear();
    while (Y() < end) {
        view->MoveRelative({0, std::min(37.0f, end - Y()), 0});
        ExpectRowsCoverTheWindow();
    }
    const std::vector<int> down = fills;
    EXPECT_EQ(down, Range(-kRows, -(kEntries - 1)));
    fills.clear();
    while (Y() > 0.0f) {
        view->MoveRelative({0, -std::min(53.0f, Y()), 0});
        ExpectRowsCoverTheWindow();
    }
    EXPECT_EQ(fills, Range(-(kEntries - 1 - kRows), 0));
}

TEST_F(WrapTest, AJumpPlacesTheRowsAtOnceAndTheEndsStopTheList) {
    fills.clear();
    view->MoveCustom({0, 15000, 0});  // 150 rows down
    EXPECT_LE(fills.size(), static_cast<std::size_t>(kRows));
    ExpectRowsCoverTheWindow();
    std::vector<int> reals;
    for (Transform* row : wrap->rows()) reals.push_back(wrap->RealIndexOf(row));
    EXPECT_NE(std::find(reals.begin(), reals.end(), -153), reals.end());  // the window's middle
    // In the middle of the list the rows decide nothing; past an end they stop the list.
    EXPECT_FALSE(view->restrictWithinPanel);
    view->MoveCustom({0, (kEntries - 6) * kPitch + 400.0f, 0});
    EXPECT_TRUE(view->restrictWithinPanel);
    for (Transform* row : wrap->rows()) EXPECT_GE(wrap->RealIndexOf(row), -(kEntries - 1));
    view->RestrictWithinBounds(true);
    EXPECT_NEAR(Y(), (kEntries - 6) * kPitch, 1.0f);  // the last entry against the window's bottom
}

TEST_F(WrapTest, AFlickThroughTheRowsFillsEachIndexItPassesOnce) {
    // A drag and a glide move the rows as MoveRelative does.
    fills.clear();
    const Vector2 at(360, 400);
    backend->PointerDown(at);
    backend->Step();
    for (int i = 1; i <= 6; ++i) {
        backend->PointerMove(at + Vector2(0, 60.0f * i));
        backend->Step();
    }
    backend->PointerUp(at + Vector2(0, 360));
    ASSERT_TRUE(backend->RunUntil([this] { return !view->isMoving(); }, 5.0f));
    ASSERT_GT(Y(), 500.0f);
    const int deepest = *std::min_element(fills.begin(), fills.end());
    EXPECT_EQ(fills, Range(-kRows, deepest));
    ExpectRowsCoverTheWindow();
}

namespace {

class TextListTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* go = Node("Log", root);
        label = Node("Text", go)->AddComponent<UILabel>();
        label->fontSize = 30;
        label->overflow = UILabelOverflow::ClampContent;
        label->SetDimensions(400, 10);
        // Room for three lines exactly.
        label->SetDimensions(400, static_cast<int>(std::ceil(label->lineHeight() * 3)));
        list = go->AddComponent<UITextList>();
        list->textLabel = label;
    }
    UILabel* label = nullptr;
    UITextList* list = nullptr;
};

}  // namespace

TEST_F(TextListTest, TheLabelShowsTheLinesTheScrollValueAsksFor) {
    for (const char* e : {"one", "two", "three", "four", "five"}) list->Add(e);
    list->SetScrollValue(0.0f);
    EXPECT_EQ(label->text(), "one\ntwo\nthree");
    list->SetScrollValue(1.0f);
    EXPECT_EQ(label->text(), "three\nfour\nfive");
    list->SetScrollValue(0.5f);
    EXPECT_EQ(label->text(), "two\nthree\nfour");
    list->style = UITextListStyle::Chat;  // newest at the bottom at 0
    list->SetScrollValue(0.0f);
    EXPECT_EQ(label->text(), "three\nfour\nfive");
    // A long entry takes several lines.
    list->style = UITextListStyle::Text;
    list->Clear();
    std::string words;
    for (int i = 0; i < 30; ++i) words += "word ";
    list->Add(words);
    list->Add("last");
    EXPECT_GT(list->scrollableLines(), 0);
    list->SetScrollValue(1.0f);
    EXPECT_EQ(label->lines().back(), "last");
    // Only the newest paragraphHistory entries stay.
    list->paragraphHistory = 2;
    list->Add("newest");
    EXPECT_EQ(list->paragraphs().size(), 2u);
    EXPECT_EQ(list->paragraphs().front(), "last");
}
