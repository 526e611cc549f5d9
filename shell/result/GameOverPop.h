// The game-over popup (popup index 14): after a failed stage that was not continued (the
// continue popup's end button or back key) or that cannot go on (no reshuffle possible). It
// counts the fail when it opens and offers a replay of the stage or the way back to the world
// map (also the back key). The way back always ends on the map, even when a clear of the
// newest stage is still to be applied there (the map applies it quietly).
//
// Layout data/UI/GameOverPop.json: Frame/Title, Frame/Info, Frame/Replay/Label, Frame/Exit.
#pragma once
#include "platform/core/Co.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class GameOverPop : public BackClickPop {
public:
    static constexpr int Index = 14;
    static constexpr int InfoText = 40;
    static constexpr int ReplayText = 41;

    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> infotxt;
    engine::Ref<engine::UILabel> replay;

    void Init() override;
    void GameoverExit();
    void BackButtonClick() override { GameoverExit(); }
    void replayclick();
    void playbuttondisplay();

    static void RegisterMethods();

private:
    engine::Co AdDisplay();
    bool m_Left = false;  // a way out was taken in this opening
};
