/*
 * Looks for a gold-box row at the stage now in play and, on a clear, saves the reward first and
 * animates it afterwards. The payout picks one of two coroutines, which wait on the shared
 * isContinue flag; the sequence's end callback or a skip sets it. Both then show the open box and
 * report the value.
 */
#include "meta/map/UI_GoldBoxBanner.h"

#include <algorithm>
#include <cstdlib>

#include "effects/objanim/SimpleAnimationSequence.h"
#include "meta/StageItemManager.h"
#include "shell/stage/GameRoot.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

void UI_GoldBoxBanner::CheckGoldBoxReward(bool isClear, std::function<void(bool, int)> OnChecked,
                                          std::function<void(int)> OnAnimationEnded) {
    StageItemManager* list = StageItemManager::Instance();
    auto& rows = TableDataManager::Instance()->m_GoldBoxStage;
    const int now = list->TotalnowStage;
    // Row stages count from 1, list indexes from 0: with TotalnowStage 11 only the row of stage 12
    // fits, and index 11 must be in range and not completed.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const GoldBoxStage& r) {
        return r.stage > now && r.stage <= now + 5 && r.stage - 1 <= list->TotalMaxStage() &&
               list->GetStageClearState(r.stage - 1) != StageClearState::Completed && r.stage == now + 1;
    });
    if (it == rows.end()) return;
    if (OpendGoldBox) OpendGoldBox->SetActive(false);
    if (ClosedGoldBox) ClosedGoldBox->SetActive(true);
    gameObject()->SetActive(true);
    // Without a clear the closed box is only shown and the row stays for a later call.
    if (!isClear) {
        if (OnChecked) OnChecked(false, 0);
        return;
    }
    // Copied out because the row is erased below.
    const int value = it->gold;
    GameData* save = GameRoot::Instance != nullptr ? &GameRoot::Instance->m_GameData : nullptr;
    // A negative amount is a character number: -7 unlocks character 7 and pays no gold.
    if (value < 0) {
        if (save != nullptr) {
            save->isPVPCharacterUpdated = true;
            save->SetHasCharacter(std::abs(value), true);
        }
        SecurityPlayerPrefs::SetBool("isPVPCharacterUpdated", true);
        StartCoroutine(Co_Character(value, OnAnimationEnded));
    } else {
        if (save != nullptr) {
            save->MyGold = GameData::AddClamped(save->MyGold, value, "MyGold");
            SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
        }
        StartCoroutine(Co_Gold(value, OnAnimationEnded));
    }
    if (OnChecked) OnChecked(value >= 0, value);
    // It pays once per run.
    rows.erase(it);
}

void UI_GoldBoxBanner::ShowOpen() {
    if (ClosedGoldBox) ClosedGoldBox->SetActive(false);
    if (OpendGoldBox) OpendGoldBox->SetActive(true);
}

engine::Co UI_GoldBoxBanner::Co_Gold(int value, std::function<void(int)> ended) {
    // Cleared before the sequence starts, so its end callback cannot be overwritten. A missing
    // sequence sets the flag at once.
    isContinue = false;
    if (GoldBox) co_await StartCoroutine(GoldBox->RunAnimation([this] { isContinue = true; }));
    else isContinue = true;
    co_await engine::WaitUntil([this] { return isContinue; });
    ShowOpen();
    if (ended) ended(value);
}

engine::Co UI_GoldBoxBanner::Co_Character(int value, std::function<void(int)> ended) {
    isContinue = false;
    // Not awaited, unlike the gold sequence: only the flag holds this coroutine.
    if (CharacterSequence) StartCoroutine(CharacterSequence->RunAnimation([this] { isContinue = true; }));
    else isContinue = true;
    co_await engine::WaitUntil([this] { return isContinue; });
    ShowOpen();
    if (ended) ended(value);
}

void UI_GoldBoxBanner::OnClickSkip() {
    // Lets the waiting coroutine go on to the open box; the reward was already granted before the
    // animation began.
    isContinue = true;
    if (GoldBox) GoldBox->Deactive();
    if (CharacterSequence) CharacterSequence->Deactive();
}
