/*
 * Dresses one recycled row for the board it now stands for. The public setters look the named
 * parts up first, so neither needs an earlier call. The button list and the laid-out x positions
 * are cached on first use and shared by later refills.
 */
#include "meta/map/ScrollStageItemContainer.h"

#include "meta/StageItemManager.h"
#include "meta/map/ScrollStageItem.h"
#include "platform/core/Log.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UISprite.h"

void ScrollStageItemContainer::Resolve() {
    for (engine::Transform* c : transform()->children()) {
        engine::GameObject* go = c->gameObject();
        if (!BackGround && go->name() == "BackGround") BackGround = go->GetComponent<engine::UISprite>();
        if (!PrepareBoard && go->name() == "PrepareBoard") PrepareBoard = go;
    }
}

std::vector<ScrollStageItem*>& ScrollStageItemContainer::Children() {
    // An empty result is not kept as final: the next call searches again, inactive buttons
    // included.
    if (m_Children.empty()) m_Children = GetComponentsInChildren<ScrollStageItem>(true);
    return m_Children;
}

ScrollStageItem* ScrollStageItemContainer::Item(int index) {
    std::vector<ScrollStageItem*>& children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        engine::Log::Error("[ScrollStageItemContainer] index is Out of Range");
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

void ScrollStageItemContainer::SetBackGround(int index) {
    Resolve();
    if (BackGround) BackGround->SetSpriteName("stage_backboard_" + std::to_string(index));
    std::vector<ScrollStageItem*>& buttons = Children();
    // Taken before the first mirroring; positions read after it would already carry a flipped
    // sign.
    if (m_BaseX.size() != buttons.size()) {
        m_BaseX.clear();
        for (ScrollStageItem* b : buttons) m_BaseX.push_back(b->transform()->localPosition.x);
    }
    // A button laid out at x 120 stands at -120 on board 2 and at 120 again on board 3.
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->transform()->localPosition.x = side * m_BaseX[i];
}

void ScrollStageItemContainer::SetPrepareBoard(bool isOn) {
    Resolve();
    if (!PrepareBoard) return;
    PrepareBoard->SetActive(isOn);
    // The row named by _Maxdiablegameobj keeps its board hidden even when asked to show it.
    if (isOn && gameObject()->name() == StageItemManager::Instance()->_Maxdiablegameobj) PrepareBoard->SetActive(false);
}
