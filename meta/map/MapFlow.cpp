#include "meta/map/MapFlow.h"

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "shell/stage/Popup_Manager.h"

namespace {
std::unique_ptr<MapFlow>& Slot() {
    static std::unique_ptr<MapFlow> slot;
    return slot;
}
const int kMapFlowReset = engine::StaticResets::Register("MapFlow", [] { Slot().reset(); });
}  // namespace

MapFlow& MapFlow::Get() {
    (void)kMapFlowReset;
    if (!Slot()) Slot() = std::make_unique<MapFlow>();
    return *Slot();
}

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
    popups->popup_index = index;
    popups->Popup_Push();
}
