/*
 * Sets up one progress mark: Init blanks it, Setup fills in a stage, and the two effect methods
 * add the blink or the check mark's pop.
 */
#include "meta/map/UI_GoldBoxItem.h"

#include <string>

#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"

void UI_GoldBoxItem::Init() {
    if (StageLabel) StageLabel->SetText("");
    if (Marker) Marker->gameObject()->SetActive(isLastMarker);
    if (CheckMark) CheckMark->SetActive(false);
    if (CheckMarkTweenScale) CheckMarkTweenScale->SetEnabled(false);
    if (CheckMarkTweenPosition) CheckMarkTweenPosition->SetEnabled(false);
}

void UI_GoldBoxItem::Setup(int stageIndex, bool isCleared) {
    // The index counts from 0, so 11 shows "12".
    if (StageLabel) StageLabel->SetText(std::to_string(stageIndex + 1));
    if (Marker) Marker->gameObject()->SetActive(isCleared || isLastMarker);
    if (CheckMark) CheckMark->SetActive(isCleared);
}

void UI_GoldBoxItem::MarkerAnimationSetting(bool isMarkerAnimation) {
    if (isMarkerAnimation) StartCoroutine(Co_Toggle());
}

engine::Co UI_GoldBoxItem::Co_Toggle() {
    for (;;) {
        // Flips whatever state Setup left, at once and then every ToggleDelay seconds; the loop
        // has no end of its own.
        if (Marker) Marker->gameObject()->SetActive(!Marker->gameObject()->activeSelf());
        co_await engine::WaitForSeconds(ToggleDelay);
    }
}

void UI_GoldBoxItem::NewStageClearEffectSetting() {
    for (engine::UITweener* t : {CheckMarkTweenScale.get(), CheckMarkTweenPosition.get()}) {
        if (t == nullptr) continue;
        // Rewound before enabling, so the pop plays from its start. Init had switched both tweens
        // off.
        t->ResetToBeginning();
        t->SetEnabled(true);
    }
    if (CheckMark) CheckMark->SetActive(true);
}
