// The popup stack of the game scene: every popup root at a fixed index of `popup_list`
// (0 to 44), the open indices in `popup_stack`. Any part of the game opens a popup by
// setting `popup_index` and calling Popup_Push.
//
// Stand-in until the popup stack is built: a push is put on the stack and recorded
// (engine::Recorder<Popup_Manager::Pushed>, as the real stack records every popup it opens),
// no popup is shown. A repeat of the popup pushed last is ignored, as the real
// stack does. `popup_list` has its 45 slots; scenes and tests put popup roots in them.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class Popup_Manager : public engine::Component {
public:
    static constexpr int PopupCount = 45;

    // The popup stack: the one in the scene, else a new one.
    static Popup_Manager* INSTANCE() { return engine::SingletonSlot<Popup_Manager>::FindOrCreate(); }

    int popup_index = 0;
    std::vector<engine::Ref<engine::GameObject>> popup_list = std::vector<engine::Ref<engine::GameObject>>(PopupCount);
    std::vector<int> popup_stack;
    // An interstitial has closed since the world map last looked.
    bool add_displaychk = false;

    // A popup opened, as its recorder keeps it.
    struct Pushed {
        int index = 0;
        int frameCount = 0;
    };

    // Opens popup popup_index.
    void Popup_Push();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_LastPushed = -1;  // the popup pushed last (a repeat of it is ignored)
};
