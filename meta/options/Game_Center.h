// The game-services popup (popup 10), opened from the map's menu: signed in, it offers the
// leaderboard, the achievements and signing out; signed out, the same two buttons sign in
// first (the screen follows the sign-in). Layout: data/UI/Game_Center.json (groups
// "Frame/SignIn" and "Frame/SignOut").
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/stage/BackClickPop.h"

namespace engine {
class UILabel;
}

class Game_Center : public BackClickPop {
public:
    static constexpr int Index = 10;
    static constexpr const char* ServiceTitle = "Glimmet Brandel";

    bool label_chk = false;
    engine::Ref<engine::GameObject> Sign_in, Sign_out;
    engine::Ref<engine::UILabel> login_title, login_leaderboard, login_achievement, SignOutlabel;
    engine::Ref<engine::UILabel> logout_title, logout_leaderboard, logout_achievement;

    void Init() override { PopUpSetting(); }
    void PopUpSetting();
    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();
    void BackButtonClick() override;

    static void RegisterTypes();

private:
    void Bind();
};
