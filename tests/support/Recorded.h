// What the game recorded (platform/core/Recorder.h), in the shapes the tests compare: the
// popups opened, the sounds and effects asked for, the goal reports, the HUD's and the
// stand-ins' operations, the floating scores and the boosters applied.
//
//   EXPECT_EQ(recorded::PushedPopups(), std::vector<int>{6});
//   EXPECT_EQ(recorded::EffectCount("PieceEffect"), 1);
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "effects/EffectManager.h"
#include "match/MissionManager.h"
#include "platform/core/Recorder.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"
#include "shell/stage/UI_ThreeMatch.h"

namespace recorded {

// The indices of the popups opened, in order.
inline std::vector<int> PushedPopups() {
    std::vector<int> out;
    for (const Popup_Manager::Pushed& p : engine::Recorder<Popup_Manager::Pushed>::Entries()) out.push_back(p.index);
    return out;
}

// Every sound asked of the sound service (effects, music, music stops), oldest first.
inline const std::deque<SoundManager::Played>& Sounds() { return engine::Recorder<SoundManager::Played>::Entries(); }

// The clip names of the effect sounds asked for, in order.
inline std::vector<std::string> EffectClips() {
    std::vector<std::string> clips;
    for (const SoundManager::Played& p : Sounds()) {
        if (p.kind == SoundManager::PlayKind::Effect) clips.push_back(p.clip);
    }
    return clips;
}

// Every effect asked of the effect service, oldest first, and how many of one operation.
inline const std::deque<EffectManager::Request>& Effects() { return engine::Recorder<EffectManager::Request>::Entries(); }
inline int EffectCount(const std::string& name) {
    return engine::Recorder<EffectManager::Request>::CountIf([&](const EffectManager::Request& r) { return r.name == name; });
}

// The goal reports the goal keeper received.
inline const std::deque<MissionManager::Report>& GoalReports() { return engine::Recorder<MissionManager::Report>::Entries(); }

// How many times the HUD's operation was called.
inline int HudCalls(const std::string& operation) { return engine::CallCount("UI_ThreeMatch", operation); }
// How many operations of a receiver were called.
inline int CallsOf(const std::string& receiver) {
    return engine::Recorder<engine::CallRecord>::CountIf([&](const engine::CallRecord& c) { return c.receiver == receiver; });
}

// The floating scores the HUD was asked for, and the cells a booster was applied to.
inline const std::deque<UI_ThreeMatch::ScoreTextCall>& ScoreTexts() {
    return engine::Recorder<UI_ThreeMatch::ScoreTextCall>::Entries();
}
inline std::vector<engine::Ref<Board>> CashItemUses() {
    std::vector<engine::Ref<Board>> cells;
    for (const UI_ThreeMatch::CashItemUsed& u : engine::Recorder<UI_ThreeMatch::CashItemUsed>::Entries()) {
        cells.push_back(u.cell);
    }
    return cells;
}

}  // namespace recorded
