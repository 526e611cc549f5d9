// The quit confirmation (popup 13), opened from the map's menu and by the back key on an
// empty stack outside a stage: the preference store is written when it opens and again
// before the quit button ends the game; keep playing (and the back key) closes it; the
// more-games button opens the maker's page in the store. Its native-ad panel shows the
// quit popup's native advertisement when one is loaded. Layout: data/UI/GameQuitPop.json.
#pragma once
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

class NativeAD;
namespace engine {
class UILabel;
}

class GameQuitPop : public BackClickPop {
public:
    static constexpr int Index = 13;

    engine::Ref<engine::UILabel> title, info, quit, keepgame;
    engine::Ref<NativeAD> _NativeAD;

    void Init() override;
    void GameQuit();
    void KeepPlay();
    void moregameclick();
    void BackButtonClick() override { KeepPlay(); }

    static void RegisterTypes();
};
