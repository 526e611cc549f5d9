// The continue offer (popup index 4), opened by the match controller when a stage runs out
// of moves or a time bomb goes off. The match controller writes which offer to show
// (continueType: 0-2 the failures of this play before this one, 5 a time bomb) and how often
// this play has failed (failCnt, 1 for the first) before it pushes the popup.
//
// Stages 1 to 20 continue for free; later stages for gold at the BuyPrice table's row 1, 2
// or 3 by failCnt, and on the first failure for a rewarded video instead. A granted continue
// goes to MissionManager::ContinueBonus, which adds the moves (or resets the time bombs) and
// resumes play; the end button (and the back key) lead to the game-over popup (14).
//
// The video: when the video starts the popup sets GameRoot::gamecontinuefree and the
// advertisement facade's reward pops this popup and grants the continue itself. When the
// video ends without a reward the flag is cleared at once, so it never turns a later video
// into a continue. With no video ready the no-video notice opens; only its OK pays the gold
// (closing it charges nothing and the continue button works again).
//
// The advertisements are in the layer above: it fills Ads once per program (unset: no video
// is ever ready, the first failure pays gold, and no banner is shown).
//
// Layout data/UI/GameContinuePop.json: Frame/Title, Frame/Info, Frame/Gold/Label (the
// player's gold), Frame/Types/Type0..Type6, Frame/Free, Frame/Ads, Frame/GoldBuy (each with
// a Label; GoldBuy also Price), Frame/End/Label.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class GameContinuePop : public BackClickPop {
public:
    static constexpr int Index = 4;
    static constexpr int GameOverPopup = 14;
    static constexpr int ShopPopup = 2;
    static constexpr int FreeStages = 20;  // stages 1 to 20 continue for free
    static constexpr int TypeCount = 7;

    // What the popup needs of the advertisement facade (filled by the game layer).
    struct AdFront {
        std::function<bool()> IsAdReady;
        // Shows a rewarded video: complete(reward earned) when it ends, notice(OK pressed)
        // when no video was ready and the no-video notice closed; true when a video started.
        std::function<bool(std::function<void(bool)> complete, std::function<void(bool)> notice)> ShowVideo;
        std::function<void(bool)> ShowBanner;
        // The 0-based stage of the map being played (its title).
        std::function<int()> NowPlayStage;
    };
    static inline AdFront Ads;

    engine::Ref<engine::UILabel> nowgold;
    engine::Ref<engine::UILabel> infotxt;
    engine::Ref<engine::UILabel> endgame;
    std::array<engine::Ref<engine::GameObject>, TypeCount> continuelist{};
    engine::Ref<engine::GameObject> continueFree;
    engine::Ref<engine::UILabel> continueFree_Label;
    engine::Ref<engine::GameObject> continueAds;
    engine::Ref<engine::UILabel> continueAds_Label;
    engine::Ref<engine::GameObject> continueGold;
    engine::Ref<engine::UILabel> continueGold_Price;
    engine::Ref<engine::UILabel> continueGold_Label;
    engine::Ref<engine::UILabel> titletxt;

    std::int32_t continueType = 0;
    std::int32_t failCnt = 0;
    std::int32_t continuePrice = 0;
    bool onclick = true;

    void Init() override;
    void nowGoldSetting();
    void Click_Continue();
    void continugoldchk();
    void Click_EndGame();
    void BackButtonClick() override { EndGameClick(); }
    void EndGameClick();
    void replayclick();
    void SpecialiconClick() {}

    static void RegisterMethods();

protected:
    void OnDisable() override;

private:
    void Bind();
    // Takes the popup off the stack and grants the continue (the popup's close).
    void Grant();
    int StageNumber() const;
};
