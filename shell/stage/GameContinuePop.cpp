/*
 * Runs the continue offer from display to outcome. Init binds the widgets and chooses one of the
 * free, video or gold buttons from the stage number and failCnt; Click_Continue repeats those
 * tests and leads to Grant directly, through a video, or through the payment in continugoldchk.
 * Grant closes the popup and passes continueType to the goal keeper, so continueType and failCnt
 * must be written before Init runs. The onclick flag keeps one press from starting two continues,
 * and declining leads to the game-over popup.
 */
#include "shell/stage/GameContinuePop.h"

#include <limits>
#include <string>

#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/layout/UILayout.h"
#include "platform/ui/UILabel.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/PopupClose.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "storage/GameData.h"
#include "storage/SecurityPlayerPrefs.h"
#include "storage/TableDataManager.h"

namespace {
// Text ids handed to TableDataManager::GetLocalizeText, so they have to match the rows of the
// localization table.
constexpr int kMovesText = 44;
constexpr int kEndText = 45;
constexpr int kDontGiveUpText = 46;
constexpr int kTimeBombText = 47;
constexpr int kContinueText = 58;
constexpr int kStageText = 403;

std::string Text(int id) { return TableDataManager::Instance()->GetLocalizeText(id); }

// The gold price of a continue: the BuyPrice row at that position. A table without it
// never makes the continue free.
int PriceRow(int position) {
    const auto& rows = TableDataManager::Instance()->m_buyprice;
    // The sign is tested before the cast to size_t, since a negative position would turn into a
    // huge index.
    if (position >= 0 && position < static_cast<int>(rows.size())) return rows[static_cast<std::size_t>(position)].buyprice;
    engine::Log::Error("GameContinuePop: the price table has no row " + std::to_string(position) +
                       "; the gold continue cannot be bought");
    // With the largest int as price, the balance test in continugoldchk turns down any smaller
    // amount of gold and opens the shop.
    return std::numeric_limits<int>::max();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void GameContinuePop::RegisterMethods() {
    // The strings are the names these handlers are looked up by, so renaming a method here must
    // leave its string alone unless its users change too.
    engine::Methods::Register("Click_Continue", &GameContinuePop::Click_Continue);
    engine::Methods::Register("Click_EndGame", &GameContinuePop::Click_EndGame);
    engine::Methods::Register("replayclick", &GameContinuePop::replayclick);
    engine::Methods::Register("SpecialiconClick", &GameContinuePop::SpecialiconClick);
}

// Fills only the references that are still empty, so one assigned beforehand is kept and repeated
// calls are cheap. Init and nowGoldSetting both call it, which lets the gold label be refreshed
// before Init has run.
void GameContinuePop::Bind() {
    engine::GameObject* root = gameObject();
    using engine::UILayout;
    if (!titletxt) titletxt = UILayout::Find<engine::UILabel>(root, "Frame/Title");
    if (!infotxt) infotxt = UILayout::Find<engine::UILabel>(root, "Frame/Info");
    if (!nowgold) nowgold = UILayout::Find<engine::UILabel>(root, "Frame/Gold/Label");
    if (!endgame) endgame = UILayout::Find<engine::UILabel>(root, "Frame/End/Label");
    for (int i = 0; i < TypeCount; ++i) {
        if (!continuelist[i]) continuelist[i] = UILayout::FindObject(root, "Frame/Types/Type" + std::to_string(i));
    }
    if (!continueFree) continueFree = UILayout::FindObject(root, "Frame/Free");
    if (!continueFree_Label) continueFree_Label = UILayout::Find<engine::UILabel>(root, "Frame/Free/Label");
    if (!continueAds) continueAds = UILayout::FindObject(root, "Frame/Ads");
    if (!continueAds_Label) continueAds_Label = UILayout::Find<engine::UILabel>(root, "Frame/Ads/Label");
    if (!continueGold) continueGold = UILayout::FindObject(root, "Frame/GoldBuy");
    if (!continueGold_Price) continueGold_Price = UILayout::Find<engine::UILabel>(root, "Frame/GoldBuy/Price");
    if (!continueGold_Label) continueGold_Label = UILayout::Find<engine::UILabel>(root, "Frame/GoldBuy/Label");
}

// Counts stages from 1. Without a match controller it gives 0, which the comparisons with
// FreeStages treat as a free stage.
int GameContinuePop::StageNumber() const {
    const MatchManager* match = MatchManager::Instance;
    return match != nullptr ? match->m_StageIndex : 0;
}

void GameContinuePop::Init() {
    Bind();
    onclick = true;
    // NowPlayStage counts from 0, so the fallback subtracts 1 to agree and the title adds it back:
    // stage 21 becomes 20 here and is shown as 21.
    const int nowplaystage = Ads.NowPlayStage ? Ads.NowPlayStage() : StageNumber() - 1;
    if (titletxt) titletxt->SetText(Text(kStageText) + " " + std::to_string(nowplaystage + 1));
    nowGoldSetting();
    if (infotxt) {
        // Types 0 to 6 are covered by these three tests; any other value leaves the label's text
        // as it was.
        if (continueType >= 0 && continueType <= 2) infotxt->SetText(Text(kMovesText));
        if (continueType == 3 || continueType == 4) infotxt->SetText(Text(kDontGiveUpText));
        if (continueType == 5 || continueType == 6) infotxt->SetText(Text(kTimeBombText));
    }
    if (endgame) endgame->SetText(Text(kEndText));
    // Exactly the picture whose position equals continueType is shown, and a type outside 0 to 6
    // hides them all.
    for (int i = 0; i < TypeCount; ++i) Show(continuelist[i], i == continueType);
    Show(continueFree, false);
    Show(continueAds, false);
    Show(continueGold, false);
    // The free branch returns before continuePrice is set. That holds because Click_Continue makes
    // the same test first and never reaches the payment for these stages; keep the two conditions
    // alike.
    if (StageNumber() <= FreeStages) {
        Show(continueFree, true);
        if (continueFree_Label) continueFree_Label->SetText(Text(kContinueText));
        return;
    }
    // Failures 1 and 2 use rows 1 and 2, and every other count uses row 3, so a fifth failure
    // costs the same as a third.
    continuePrice = PriceRow(failCnt == 1 ? 1 : failCnt == 2 ? 2 : 3);
    if (continueGold_Price) continueGold_Price->SetText(std::to_string(continuePrice));
    engine::Log::Info("failCnt ::: " + std::to_string(failCnt));
    // Readiness is sampled once, when the popup opens, and only decides which button is shown.
    // Click_Continue does not read this result: on a first failure it asks ShowVideo again even if
    // the gold button is up.
    const bool video = failCnt == 1 && Ads.IsAdReady && Ads.IsAdReady();
    Show(video ? continueAds : continueGold, true);
    if (video && continueAds_Label) continueAds_Label->SetText(Text(kContinueText));
    if (!video && continueGold_Label) continueGold_Label->SetText(Text(kContinueText));
}

void GameContinuePop::nowGoldSetting() {
    Bind();
    const GameRoot* game = GameRoot::Instance;
    if (nowgold && game != nullptr) nowgold->SetText(std::to_string(game->m_GameData.MyGold));
}

// Shared end of the free, gold and late-reward paths; a caller must have settled payment first.
// The popup is closed through its Banner_Pop if it has one, otherwise popped straight off the
// stack.
void GameContinuePop::Grant() {
    if (auto* closer = GetComponent<Banner_Pop>()) {
        closer->MoveToBottom();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
    if (MissionManager* mission = MissionManager::Instance) {
        mission->ContinueBonus(continueType);
    } else {
        engine::Log::Error("GameContinuePop: no goal keeper in the scene; the continue is not given");
    }
}

void GameContinuePop::Click_Continue() {
    if (!onclick) return;
    // Cleared before any work, so a second press while a video or the close is running does
    // nothing. Init, a gold shortage and a notice closed without OK set it again.
    onclick = false;
    SoundManager::Instance()->PlayEffect("buy", false, 1.0f);
    if (StageNumber() <= FreeStages) {
        Grant();
        return;
    }
    if (failCnt != 1) {
        continugoldchk();
        return;
    }
    // The callbacks may run after this popup is gone, so they hold a Ref and test it instead of
    // capturing this.
    engine::Ref<GameContinuePop> self(this);
    auto complete = [self](bool rewarded) {
        if (!self) return;
        GameRoot* game = GameRoot::Instance;
        if (!rewarded) {
            // No reward: this video must not make a later one a continue.
            if (game != nullptr) game->gamecontinuefree = false;
            return;
        }
        // A reward that reaches the completion (it came after the close was reported):
        // the continue is this popup's to give, once.
        if (Popup_Manager::INSTANCE()->IsOpen(Index)) self->Grant();
    };
    // Only OK goes on to the gold payment, at the price Init stored for this failure.
    auto notice = [self](bool ok) {
        if (!self) return;
        if (ok) {
            self->continugoldchk();
        } else {
            self->onclick = true;  // closed without paying: the offer stands
        }
    };
    const bool started = Ads.ShowVideo && Ads.ShowVideo(complete, notice);
    if (started) {
        // Set only once a video has really started; the completion above clears it again when no
        // reward was earned.
        if (GameRoot* game = GameRoot::Instance) game->gamecontinuefree = true;
    } else if (!Ads.ShowVideo) {
        // No advertisement front at all: the row-1 gold price as with no video ready.
        continugoldchk();
    }
}

void GameContinuePop::continugoldchk() {
    GameRoot* game = GameRoot::Instance;
    if (game == nullptr) return;
    GameData& save = game->m_GameData;
    // A balance equal to the price is enough. When it falls short nothing is charged, the button
    // is released and the shop opens on top, so the player can buy gold and press again.
    if (save.MyGold < continuePrice) {
        onclick = true;
        Popup_Manager* popups = Popup_Manager::INSTANCE();
        popups->popup_index = ShopPopup;
        popups->Popup_Push();
        return;
    }
    // The price is widened to 64 bits before it is negated and added. With 1200 gold and a price
    // of 900, 300 is kept in memory, then written to the preferences and shown before the continue
    // is granted.
    save.MyGold = GameData::AddClamped(save.MyGold, -static_cast<std::int64_t>(continuePrice), "MyGold");
    SecurityPlayerPrefs::SetInt("MyGold", save.MyGold);
    nowGoldSetting();
    Grant();
}

void GameContinuePop::Click_EndGame() {
    SoundManager::Instance()->PlayEffect("buy", false, 1.0f);
    // This popup is closed before the game-over popup is pushed. Popup_Push takes no argument, so
    // popup_index has to be set first.
    if (auto* closer = GetComponent<Banner_Pop>()) {
        closer->Popup_pop();
    } else {
        Popup_Manager::INSTANCE()->Popup_Pop();
    }
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    popups->popup_index = GameOverPopup;
    popups->Popup_Push();
}

// The back key's way out: unlike Click_EndGame it plays no sound and pops the stack directly, even
// when a Banner_Pop is present.
void GameContinuePop::EndGameClick() {
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    popups->Popup_Pop();
    popups->popup_index = GameOverPopup;
    popups->Popup_Push();
}

void GameContinuePop::replayclick() {
    // The restart request is recorded before the close begins. Without a Banner_Pop only the flag
    // is set and the popup is not closed here.
    if (GameRoot* game = GameRoot::Instance) game->m_restatchk = true;
    if (auto* closer = GetComponent<Banner_Pop>()) closer->MoveToBottom();
}

void GameContinuePop::OnDisable() {
    const GameRoot* game = GameRoot::Instance;
    // Runs however the popup was closed. The banner returns only while the match screen is current
    // and the save is not marked ad-free; the null test comes first because the root may already
    // be gone at teardown.
    if (game == nullptr || game->GetGameState() != GAMESTATE::ThreeMatch || game->m_GameData.AdsFreeChk) return;
    if (Ads.ShowBanner) Ads.ShowBanner(true);
}
