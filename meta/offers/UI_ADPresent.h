// The in-stage gift box (popup 43): a box in the corner of the stage screen that, after a
// rewarded video, opens and drops one random special piece of a colour in play onto the
// board (the piece from the gift table's weights, its icon flying to its cell). The HUD
// resets it for each stage (Init), shows it once per play (AppearADRewardBox) and forwards
// taps while the board waits (OnClickBox). The box is never pushed: its root is shown over
// the stage screen while a stage plays and hidden with the other popups.
//
// Layout: data/UI/UI_ADPresent.json, under "Corner" (pinned to the screen's left edge): "Box"
// (the box's picture and button, its caption "Box/Lid", the glow "Box/Glow" and the opening
// sparkles "Box/Effect", "Box/Effect2") and "Items" (the flying piece icons "Item0", ...).
//
// Decisions of this build: one gift per Init. A video whose backend reports "not
// finished" and then "finished" opens the box once, and a tap while a video is on its way
// (or after the box has opened) starts nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "shell/stage/AdGiftBox.h"
#include "storage/Enums.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

class UI_ADPresent : public AdGiftBox {
public:
    static constexpr const char* CloseBoxSpriteName = "giftbox";
    static constexpr const char* OpenBoxSpriteName = "giftbox2";
    static constexpr const char* BoxOpenAnimKey = "BoxOpen";
    // The icon's flight to its cell (the click animation's whole delay).
    static constexpr float ClickAnimationSeconds = 0.8f;
    static constexpr float OpenSeconds = 0.5f;

    std::vector<engine::Ref<engine::GameObject>> HideObjects;
    std::vector<engine::Ref<engine::GameObject>> DeactiveObjectList;
    std::vector<engine::Ref<engine::GameObject>> ActiveObjectList;
    std::vector<engine::Ref<engine::UISprite>> MoveItems;
    // Where each icon flies (its local space), set by ItemEffect.
    std::vector<engine::Vector3> MoveItemTargets;
    engine::Ref<engine::GameObject> _Effect, _Effect2;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::UISprite> boxSprite;
    engine::Ref<engine::UIButton> boxButton;
    bool CanUse = true;
    bool Visible = false;
    // The box has opened since the last Init (its gift is given).
    bool Opened = false;

    void Init() override;
    void AppearADRewardBox() override;
    void OnClickBox() override;
    void EndAdCallback(bool success);
    void BoxOpenAnimation();
    void RewardAnimation();
    void ItemEffect(const std::vector<engine::Vector3>& boardPositions);
    void OnClickSkip();
    void BackButtonClick() override { OnClickSkip(); }
    static ItemType GetItemType();
    static ColorType GetAppearColorType();
    static std::string GetItemString(ItemType type, ColorType color);
    static int GetRandomCount() { return 1; }

    static void RegisterTypes();

private:
    void Bind();
    void ClickAnimationEnd();
    int m_Request = 0;  // the video request whose answer may open the box
};
