// One row of the world map's stage list: its background board, the board shown on a row
// past the last stage, and its stage buttons. Only seven rows exist; the recycled-row
// container moves a row that leaves the view to the other end and the stage list refills it.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class UISprite;
}
class ScrollStageItem;

class ScrollStageItemContainer : public engine::Component {
public:
    // "BackGround" and "PrepareBoard" children of the row, found when unset.
    engine::Ref<engine::UISprite> BackGround;
    engine::Ref<engine::GameObject> PrepareBoard;

    ScrollStageItemContainer() = default;
    // A clone finds its own buttons.
    ScrollStageItemContainer(const ScrollStageItemContainer& o)
        : Component(o), BackGround(o.BackGround), PrepareBoard(o.PrepareBoard) {}

    // The row's buttons in hierarchy order, gathered on first use.
    std::vector<ScrollStageItem*>& Children();
    // Button index, or null (logged) outside 0 .. count - 1.
    ScrollStageItem* Item(int index);
    // Background board 1..4: "stage_backboard_{index}". The road runs left to right on
    // boards 1 and 3 and back on boards 2 and 4, so on those the buttons stand mirrored.
    void SetBackGround(int index);
    void SetPrepareBoard(bool isOn);

private:
    void Resolve();
    std::vector<ScrollStageItem*> m_Children;
    std::vector<float> m_BaseX;  // each button's x as laid out
};
