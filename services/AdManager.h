// The one entry point through which the screens reach advertisements: rewarded videos that
// pay through a completion callback (or, for the continue popup, through the continue
// path), interstitials, and the mediation backend's banner. It talks to no SDK itself: it
// holds two ordered lists of backends (AdBase), one for rewarded videos and one for
// interstitials, and hands each request to the first backend of the list that can play that
// kind now. The backends report the end of a rewarded video through GameReward (reward
// earned) and CancelAD (none).
//
//   AdManager::Instance->Ad_Show([](bool done) { if (done) Pay(); }, {}, FB_EVENT_NAME::AD,
//                                FB_EVENT_PARAM_NAME::location, "rewardbox");
//
// One reply per video: each accepted request is answered at most once with true (a
// payment) and at most once with false. A false may come before the true of the same video
// only when the backend said a reward is on its way (ExpectReward: the second backend
// reports the close before the reward, so its screens see false, then true). A reward or a
// cancel that reaches the facade when its request was already answered, or when no request
// was made, is logged and dropped, so a late or repeated SDK report never pays twice.
//
// The playing flag: IsAdPlaying is set when a backend starts a rewarded video and cleared by
// the backends' end, failure and retry events. When a backend never reports the end, the
// facade gives up after the setting "ads.playing_timeout_seconds" (60 s by default) of
// running game (time in the background, behind the advertisement, does not count): the
// flag is cleared and the request is answered as not paid.
//
// A rewarded video that a backend started and then could not play is told to the player on
// the notice (text 1754) and answered as not paid (PlayFailed).
//
// The continue popup's video: when Ad_Show accepts its request the popup sets
// GameManager.gamecontinuefree; the reward then closes the top popup and gives the stage its
// continue. Any later accepted request clears the flag first, so a continue video that
// ended without a reward never turns another screen's video into a continue.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Co.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "services/AdBase.h"

class AdManager : public engine::Component {
public:
    using ADType = AdManagerADType;
    static constexpr int NoticePopup = 33;
    static constexpr int ContinuePopup = 4;
    static constexpr int NoVideoText = 199;
    static constexpr int PlayFailedText = 1754;

    // Set when the facade is created, cleared when it goes.
    static constexpr engine::InstanceRef<AdManager> Instance{};

    std::function<void(bool)> _AdEndCallback;
    std::vector<engine::Ref<AdBase>> AdManagers;
    std::vector<engine::Ref<AdBase>> InterAdManagers;
    bool IsAdPlaying = false;
    engine::Ref<engine::GameObject> _StageAdBanner;
    // The last banner wish; the mediation backend applies it again when its banner loads.
    static inline bool _isBanner = false;

    bool IsAdReady() const;
    bool isADTypeReady(ADType type) const;
    bool Ad_Show(std::function<void(bool)> complete, std::function<void(bool)> noticeAction, FB_EVENT_NAME eventName,
                 FB_EVENT_PARAM_NAME eventParamName, const std::string& location);
    static void FullAd_Show();
    static void ShowBanner(bool on);
    static void DestroyBanner();
    static void GameReward();
    static void CancelAD();
    // A started rewarded video could not be played: the notice, then CancelAD.
    static void PlayFailed();
    // A backend has seen the reward of the video playing and will report it after its
    // close (the second backend): the close's CancelAD leaves the request open for it.
    static void ExpectReward();
    void OnClickAdBanner();

    // Sets or clears the playing flag (a set starts the time-out again).
    void SetAdPlaying(bool playing);
    static void ClearAdPlaying();

    static void ResetStatics();
    static void RegisterMethods();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Co CO_StageBannerChange();
    void Reward();
    void Cancel();
    static void Notice(const std::string& text, std::function<void(bool)> noticeAction);

    bool m_Requested = false;  // a request was accepted and not yet paid
    bool m_Cancelled = false;  // its "not paid" answer was given
    bool m_RewardComing = false;  // a reward reported after the close is on its way
    float m_PlayingFor = 0.0f;
};
