/*
 * Controls what the chest popup shows in each state, while the callbacks given to SetCallback
 * decide what a press does. Init puts up the closed chest, OpenBox stores the prizes and starts a
 * coroutine that reveals them and then brings up the collect and double buttons, and SetAdResult
 * rewrites the counts and leaves collect as the one button. Those four entry points run Bind
 * first, which looks the objects up by name a single time. Buttons are known by their child order:
 * 0 opens, 1 collects, 2 doubles.
 */
#include "meta/UI_StarRewardPopup.h"

#include "meta/shop/PopupParts.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shell/stage/SoundManager.h"

using economy::SetActive;

namespace {
// The parent of a prize picture also holds its count label, so switching the parent shows or hides
// both together. A null component or one without a parent gives null.
engine::GameObject* Parent(engine::Component* c) {
    if (c == nullptr) return nullptr;
    engine::Transform* parent = c->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}
}  // namespace

void UI_StarRewardPopup::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    _RewardBox = economy::FindObject(*this, "Box");
    _RewardBox_Opend = economy::FindObject(*this, "BoxOpen");
    _ItemSprite = economy::Find<engine::UISprite>(*this, "Prize1/Picture");
    _ItemSprite_2 = economy::Find<engine::UISprite>(*this, "Prize2/Picture");
    _ItemCount = economy::Find<engine::UILabel>(*this, "Prize1/Count");
    _ItemCount_2 = economy::Find<engine::UILabel>(*this, "Prize2/Count");
    _Buttons = economy::FindObject(*this, "Buttons");
    _Effect = economy::FindObject(*this, "Effect");
}

// The index is the child order under "Buttons", so reordering those children in the layout changes
// which callback and which state a button gets. An index outside the children gives null.
engine::GameObject* UI_StarRewardPopup::Button(int i) const {
    if (!_Buttons) return nullptr;
    const auto& children = _Buttons->transform()->children();
    return i >= 0 && i < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(i)]->gameObject() : nullptr;
}

void UI_StarRewardPopup::SetCallback(std::function<void()> _OpenCallback, std::function<void()> _GetCallback,
                                     std::function<void()> _ShowADCallback) {
    Bind();
    std::function<void()>* callbacks[] = {&_OpenCallback, &_GetCallback, &_ShowADCallback};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = Button(i);
        auto* button = go != nullptr ? go->GetComponent<engine::UIButton>() : nullptr;
        if (button == nullptr) continue;
        // Clearing first makes a new binding replace the old one, so a press never runs two
        // controllers' callbacks. An empty callback leaves its button without an action.
        button->onClick.clear();
        if (*callbacks[i]) {
            engine::EventDelegate::Add(button->onClick,
                                       engine::EventDelegate([fn = *callbacks[i]](engine::GameObject*) { fn(); }));
        }
    }
}

void UI_StarRewardPopup::Init() {
    Bind();
    // A reveal still waiting is stopped here; otherwise its later steps would open the chest again
    // after this reset.
    StopAllCoroutines();
    m_Opening = false;
    SetActive(_RewardBox.get(), true);
    SetActive(_RewardBox_Opend.get(), false);
    SetActive(Parent(_ItemSprite.get()), false);
    SetActive(Parent(_ItemSprite_2.get()), false);
    if (_ItemCount) _ItemCount->SetText("+1");
    if (_ItemCount_2) _ItemCount_2->SetText("+1");
    SetActive(Button(0), true);
    SetActive(Button(1), false);
    SetActive(Button(2), false);
    SetActive(_Effect.get(), false);
    RePosition();
}

// Reads whether the double button is active, so callers must set the buttons' visibility first.
// With both shown they sit at x -130 and 130; collect alone goes to the centre.
void UI_StarRewardPopup::RePosition() {
    engine::GameObject* collect = Button(1);
    engine::GameObject* twice = Button(2);
    if (collect == nullptr) return;
    if (twice != nullptr && twice->activeSelf()) {
        collect->transform()->localPosition = _leftPos;
        twice->transform()->localPosition = _rightPos;
    } else {
        collect->transform()->localPosition = engine::Vector3(0.0f, 0.0f, 0.0f);
    }
}

void UI_StarRewardPopup::OpenBox(const std::string& _itemStpriteName, const std::string& _itemStpriteName_2, int _cnt,
                                 int _cnt_2) {
    Bind();
    SoundManager::Instance()->PlayEffect("slate_find", false, 1.0f);
    // The prizes are kept in members because the coroutine reads them after its first wait. The
    // open button is hidden at once, so it cannot be pressed again to start a second reveal.
    _ItemSpriteName = _itemStpriteName;
    _ItemSpriteName_2 = _itemStpriteName_2;
    _ItemCnt = _cnt;
    _ItemCnt_2 = _cnt_2;
    SetActive(Button(0), false);
    m_Opening = true;
    StartCoroutine(Co_Open());
}

// The prizes appear after 0.4 s and the buttons at about 0.8 s. Opening() stays true until the
// second step, or until Init cancels the run.
engine::Co UI_StarRewardPopup::Co_Open() {
    co_await engine::WaitForSeconds(RevealSeconds);
    OpenBoxMiddleCallback();
    co_await engine::WaitForSeconds(ButtonsSeconds);
    OpenBoxEndCallback();
}

void UI_StarRewardPopup::SetPrize(engine::UISprite* sprite, const std::string& name) {
    if (sprite == nullptr) return;
    // The prize keeps the size the layout gives it (the pictures are drawn larger).
    sprite->SetSpriteName(name);
}

void UI_StarRewardPopup::OpenBoxMiddleCallback() {
    SetActive(_RewardBox.get(), false);
    SetActive(_RewardBox_Opend.get(), true);
    SetPrize(_ItemSprite.get(), _ItemSpriteName);
    SetPrize(_ItemSprite_2.get(), _ItemSpriteName_2);
    if (_ItemCount) _ItemCount->SetText("+" + std::to_string(_ItemCnt));
    if (_ItemCount_2) _ItemCount_2->SetText("+" + std::to_string(_ItemCnt_2));
    SetActive(Parent(_ItemSprite.get()), true);
    SetActive(Parent(_ItemSprite_2.get()), true);
    SetActive(_Effect.get(), true);
    SoundManager::Instance()->PlayEffect("magicbook_color_change", false, 1.0f);
}

void UI_StarRewardPopup::OpenBoxEndCallback() {
    m_Opening = false;
    SetActive(Button(0), false);
    SetActive(Button(1), true);
    SetActive(Button(2), true);
    RePosition();
}

void UI_StarRewardPopup::SetAdResult(int _cnt, int _cnt_2) {
    Bind();
    if (_ItemCount) _ItemCount->SetText("+" + std::to_string(_cnt));
    if (_ItemCount_2) _ItemCount_2->SetText("+" + std::to_string(_cnt_2));
    SetActive(Button(0), false);
    SetActive(Button(1), true);
    // Hidden before RePosition, so that collect is moved to the centre and no second doubling is
    // offered.
    SetActive(Button(2), false);
    RePosition();
}
