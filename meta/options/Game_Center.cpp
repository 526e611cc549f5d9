/*
 * Shows one of two button groups according to GameRoot's LoginChk flag and passes the buttons on
 * to the game services. A request made while signed out leaves a flag on GameRoot and starts the
 * sign-in instead. PopUpSetting is the one place that derives the screen from the flag, so code
 * that changes the flag has to call it afterwards.
 */
#include "meta/options/Game_Center.h"

#include "meta/options/PopupParts.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/layout/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "services/GPGS_Manager.h"
#include "shell/stage/GameRoot.h"
#include "storage/SecurityPlayerPrefs.h"

namespace {
// Without a GameRoot the player counts as signed out.
bool SignedIn() { return GameRoot::Instance != nullptr && GameRoot::Instance->m_GameData.LoginChk; }

// The game services' manager, or null (logged) when the scene has none.
GPGS_Manager* Services() {
    GPGS_Manager* services = GPGS_Manager::Instance;
    if (services == nullptr) engine::Log::Warning("Game_Center: the game services are not available");
    return services;
}

void Set(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void Game_Center::Bind() {
    // Either group being found is enough to count as bound; the label lookups then are not
    // repeated.
    if (Sign_in || Sign_out) return;
    using popupparts::Find;
    Sign_in = popupparts::FindObject(*this, "Frame/SignIn");
    Sign_out = popupparts::FindObject(*this, "Frame/SignOut");
    login_title = Find<engine::UILabel>(*this, "Frame/SignIn/Title");
    login_leaderboard = Find<engine::UILabel>(*this, "Frame/SignIn/Leaderboard/Label");
    login_achievement = Find<engine::UILabel>(*this, "Frame/SignIn/Achievement/Label");
    SignOutlabel = Find<engine::UILabel>(*this, "Frame/SignIn/SignOut/Label");
    logout_title = Find<engine::UILabel>(*this, "Frame/SignOut/Title");
    logout_leaderboard = Find<engine::UILabel>(*this, "Frame/SignOut/Leaderboard/Label");
    logout_achievement = Find<engine::UILabel>(*this, "Frame/SignOut/Achievement/Label");
}

void Game_Center::PopUpSetting() {
    Bind();
    // The state is read once, so exactly one group is active and the texts filled below belong to
    // that group. The sign-out button sits inside the signed-in group, which is why its label is
    // set only there.
    const bool in = SignedIn();
    if (Sign_in) Sign_in->SetActive(in);
    if (Sign_out) Sign_out->SetActive(!in);
    if (in) {
        Set(SignOutlabel, popupparts::Text(34));
        Set(login_title, ServiceTitle);
        Set(login_leaderboard, popupparts::Text(0));
        Set(login_achievement, popupparts::Text(1));
    } else {
        Set(logout_title, ServiceTitle);
        Set(logout_leaderboard, popupparts::Text(0));
        Set(logout_achievement, popupparts::Text(1));
    }
    popupparts::FontChange(*this);
}

void Game_Center::GoToLeaderBoard() {
    if (SignedIn()) {
        engine::Log::Info("Logined! Show Board");
        if (GPGS_Manager* services = Services()) services->ShowLeaderboardUI();
        return;
    }
    engine::Log::Info("Not Login");
    // The flag records which screen was asked for, and it is raised before LoginGPGS so that it is
    // already set if the sign-in answers at once. GotoAhievement does the same with its own flag.
    if (GameRoot* game = GameRoot::Instance) game->m_LeadBoardloginchk = true;
    if (GPGS_Manager* services = Services()) services->LoginGPGS();
}

void Game_Center::GotoAhievement() {
    if (SignedIn()) {
        engine::Log::Info("Logined! Show ahievement");
        if (GPGS_Manager* services = Services()) services->ShowAchievementsUI();
        return;
    }
    if (GameRoot* game = GameRoot::Instance) game->m_Achivementloginchk = true;
    if (GPGS_Manager* services = Services()) services->LoginGPGS();
}

void Game_Center::logout() {
    Bind();
    if (Sign_in) Sign_in->SetActive(false);
    if (Sign_out) Sign_out->SetActive(true);
    // LoginChk must be cleared before the closing PopUpSetting, which would otherwise bring the
    // signed-in group back. The local and stored flags are cleared even when no services manager
    // exists, so the popup shows signed out either way.
    if (GameRoot* game = GameRoot::Instance) game->m_GameData.LoginChk = false;
    SecurityPlayerPrefs::SetBool("Login", false);
    if (GPGS_Manager* services = Services()) services->LogoutGPGS();
    PopUpSetting();
}

void Game_Center::BackButtonClick() { popupparts::CloseToBottom(*this); }

void Game_Center::RegisterTypes() {
    engine::UIComponents::Register<Game_Center>("Game_Center");
    engine::Methods::Register("GoToLeaderBoard", &Game_Center::GoToLeaderBoard);
    engine::Methods::Register("GotoAhievement", &Game_Center::GotoAhievement);
    engine::Methods::Register("logout", &Game_Center::logout);
    engine::Methods::Register("BackButtonClick", &Game_Center::BackButtonClick);
}
