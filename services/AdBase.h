// The base of every advertisement backend (the mediation backend, the second backend with
// its native panels, the third backend): the facade (AdManager) asks the backends of its
// lists, in order, whether they can play a kind of ad now and hands the request to the
// first that can. Also the analytics context of the rewarded video being shown, sent when
// its reward is paid (SendRewardADAnalyticsInfo).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "storage/Enums.h"

// The kind of ad asked of a backend (AdManager::ADType).
enum class AdManagerADType { NotDefined = 0, Banner = 1, Interstitial = 2, Reward = 3 };

class AdBase : public engine::Component {
public:
    // The mediation backend's retry-timer kinds.
    enum class ADType { Intertitial = 0, Reward = 1, Banner = 2, Native = 3 };

    // The analytics context of the rewarded video being shown (reset with the static state).
    static inline std::string RewardADLocation;
    static inline FB_EVENT_NAME event_name = FB_EVENT_NAME::NONE;
    static inline FB_EVENT_PARAM_NAME event_param_name = FB_EVENT_PARAM_NAME::NONE;

    bool m_IsAdReady = false;
    bool m_IsAdTypeReady = false;

    virtual bool IsAdReady() { return m_IsAdReady; }
    virtual void SetIsAdReady(bool value) { m_IsAdReady = value; }
    virtual bool isADTypeReady(AdManagerADType type) { return m_IsAdTypeReady; }
    virtual void Init() {}
    // The base show: logs, marks the facade's video as playing and keeps the context.
    virtual void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& location);
    virtual void Ad_IntertitialShow() {}

    // The attribution event and the "_click" analytics event of a paid rewarded video.
    static void SendRewardADAnalyticsInfo();
    static void ResetStatics();

    // The backend's class name, for the log lines.
    std::string BackendName() const;

protected:
    void Awake() override;
};
