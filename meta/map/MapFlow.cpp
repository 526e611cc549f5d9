/*
 * Gives the map one place to reach flags and services owned elsewhere. Get builds the object on
 * first use, the flag accessors go through RootFlag or the popup stack, and GameStart and
 * Popup_Push call an installed function when there is one. A static reset drops the object with
 * its installed functions, so they have to be filled again, and a reference from Get must not be
 * kept across it.
 */
#include "meta/map/MapFlow.h"

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"

namespace {
std::unique_ptr<MapFlow>& Slot() {
    static std::unique_ptr<MapFlow> slot;
    return slot;
}
const int kMapFlowReset = engine::StaticResets::Register("MapFlow", [] { Slot().reset(); });

// The game root's flag; without a root, a scratch value holding the flag's default.
bool& RootFlag(bool GameRoot::*flag, bool fallback) {
    if (GameRoot* root = GameRoot::Instance) return root->*flag;
    static bool scratch = false;
    // Set again on each call and shared by the root flags: write false to m_isTouch without a root
    // and the next call gives true again. Use the reference at once, before another accessor
    // changes its value.
    scratch = fallback;
    return scratch;
}
}  // namespace

MapFlow& MapFlow::Get() {
    (void)kMapFlowReset;
    if (!Slot()) Slot() = std::make_unique<MapFlow>();
    return *Slot();
}

bool& MapFlow::m_isTouch() const { return RootFlag(&GameRoot::m_isTouch, true); }
bool& MapFlow::newstageclear() const { return RootFlag(&GameRoot::newstageclear, false); }
bool& MapFlow::playquitchk() const { return RootFlag(&GameRoot::playquitchk, false); }
bool& MapFlow::m_ratepopchk() const { return RootFlag(&GameRoot::m_ratepopchk, false); }
bool& MapFlow::dailyrewardchk() const { return RootFlag(&GameRoot::dailyrewardchk, false); }
bool& MapFlow::m_specialmissionchk() const { return RootFlag(&GameRoot::m_specialmissionchk, false); }
bool& MapFlow::m_specialmissionstart() const { return RootFlag(&GameRoot::m_specialmissionstart, false); }
bool& MapFlow::m_adsRewardchk() const { return RootFlag(&GameRoot::m_adsRewardchk, false); }
bool& MapFlow::isCheatModeOn() const { return RootFlag(&GameRoot::isCheatModeOn, false); }
bool& MapFlow::m_specialPopchk() const { return RootFlag(&GameRoot::m_specialPopchk, false); }
bool& MapFlow::addfree_popupchk() const { return Popup_Manager::INSTANCE()->addfree_popupchk; }
bool& MapFlow::add_displaychk() const { return Popup_Manager::INSTANCE()->add_displaychk; }
bool& MapFlow::shoppopchk() const { return Popup_Manager::INSTANCE()->shoppopchk; }

void MapFlow::GameStart(int stage) const {
    if (StartStage) {
        StartStage(stage);
    } else {
        engine::Log::Warning("MapFlow: no stage start installed; stage " + std::to_string(stage) + " not started");
    }
}

void MapFlow::Popup_Push(int index) const {
    if (PushPopup) {
        PushPopup(index);
        return;
    }
    Popup_Manager* popups = Popup_Manager::INSTANCE();
    // Popup_Push takes no argument here; the index travels in popup_index, so it is set first.
    popups->popup_index = index;
    popups->Popup_Push();
}
