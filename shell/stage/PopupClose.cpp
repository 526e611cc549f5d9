/*
 * Closes popups in two steps. A Move or ComeBack method sets an animator parameter through Close,
 * and the matching end method, called by the clip's event or directly when no clip can play,
 * clears the parameter, pops the stack and follows a route. The routes are functions installed
 * from outside, and flags on GameRoot decide whether a replay or the unlocking of the next stage
 * follows. In every end method the pop comes before the route, so a popup opened by the route
 * lands on a stack that no longer holds the closed one.
 */
#include "shell/stage/PopupClose.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "shell/stage/GameRoot.h"
#include "shell/stage/Popup_Manager.h"
#include "shell/stage/SoundManager.h"

namespace {
void PopStack() { Popup_Manager::INSTANCE()->Popup_Pop(); }
}  // namespace

void PopupRoutes::Reset() {
    ToWorldMap = nullptr;
    Replay = nullptr;
    UnlockNextStage = nullptr;
}

engine::Animator* PopupCloser::Ani() {
    // Searched again as long as the reference is empty, so an animator added later is still found.
    if (!ani) ani = gameObject()->GetComponent<engine::Animator>();
    return ani.get();
}

void PopupCloser::Close(const std::string& parameter, const std::function<void()>& end) {
    engine::Animator* animator = Ani();
    // A disabled animator or an inactive object would play no clip, and its end event would not
    // come; such a popup takes the direct way below as well.
    if (animator != nullptr && animator->enabled() && animator->HasParameter(parameter) && gameObject()->activeInHierarchy()) {
        animator->SetBool(parameter, true);
        // The passed end is dropped here: the clip's event calls the method by its registered name
        // instead.
        return;
    }
    if (end) end();
}

void PopupCloser::Clear(const std::string& parameter) {
    // The bool stays set on the animator until cleared, and the root is reused, so a close has to
    // be undone before the next opening.
    if (engine::Animator* animator = Ani()) animator->SetBool(parameter, false);
}

// ---- Parent_Pop ----

void Parent_Pop::MoveToBottom() {
    Close("TO_BOTTOM", [this] { Popup_pop_WorldMap(); });
}

void Parent_Pop::ComeBackGame() {
    Close("COMEBACK_GAME", [this] { Popup_pop_Game(); });
}

void Parent_Pop::Vib_Start() {
    if (engine::Animator* animator = Ani()) animator->SetBool("VIB_CHK", true);
}

void Parent_Pop::Vib_End() { Clear("VIB_CHK"); }

void Parent_Pop::Popup_pop_WorldMap() {
    Clear("COMEBACK_GAME");
    Clear("TO_BOTTOM");
    PopStack();
    if (PopupRoutes::ToWorldMap) PopupRoutes::ToWorldMap();
}

void Parent_Pop::Popup_pop_Game() {
    Clear("COMEBACK_GAME");
    SoundManager::Instance()->PlayEffect("button_click");
    PopStack();
    GameRoot* game = GameRoot::Instance;
    if (game == nullptr) return;
    // With none of the three flags set this was a plain resume, and the game under the popup
    // simply goes on.
    if (!game->m_restatchk && !game->m_replaychk && !game->m_specialmissionstart) return;
    if (PopupRoutes::Replay) PopupRoutes::Replay();
    // The flags fall after the route has run, so the replay can still tell which of them caused
    // it.
    game->m_specialmissionstart = false;
    game->m_restatchk = false;
    game->m_replaychk = false;
}

// For a popup hidden from outside: its end methods did not run, and a parameter left set would
// carry over into the next opening.
void Parent_Pop::ResetParameters() {
    Clear("COMEBACK_GAME");
    Clear("TO_BOTTOM");
    Clear("VIB_CHK");
}

void Parent_Pop::RegisterMethods() {
    engine::Methods::Register("MoveToBottom", &Parent_Pop::MoveToBottom);
    engine::Methods::Register("ComeBackGame", &Parent_Pop::ComeBackGame);
    engine::Methods::Register("Vib_Start", &Parent_Pop::Vib_Start);
    engine::Methods::Register("Vib_End", &Parent_Pop::Vib_End);
    engine::Methods::Register("Popup_pop_WorldMap", &Parent_Pop::Popup_pop_WorldMap);
    engine::Methods::Register("Popup_pop_Game", &Parent_Pop::Popup_pop_Game);
}

void ParentCloseToBottom(engine::Component& pop) {
    if (auto* closer = pop.GetComponent<Parent_Pop>()) {
        closer->MoveToBottom();
    } else {
        PopStack();
    }
}

void ParentCloseComeBack(engine::Component& pop) {
    if (auto* closer = pop.GetComponent<Parent_Pop>()) {
        closer->ComeBackGame();
    } else {
        PopStack();
    }
}

// ---- Child_Pop ----

void Child_Pop::MoveToTop() {
    Close("TO_TOP", [this] { Popup_pop(); });
}

void Child_Pop::Popup_pop() {
    Clear("TO_TOP");
    SoundManager::Instance()->PlayEffect("button_click");
    PopStack();
    GameRoot* game = GameRoot::Instance;
    if (game != nullptr && game->unclokgoldchk) {
        // Cleared before the route, so another small popup closing during the route does not start
        // the unlocking a second time.
        game->unclokgoldchk = false;
        if (PopupRoutes::UnlockNextStage) PopupRoutes::UnlockNextStage();
    }
}

void Child_Pop::RegisterMethods() {
    engine::Methods::Register("MoveToTop", &Child_Pop::MoveToTop);
    engine::Methods::Register("Popup_pop", &Child_Pop::Popup_pop);
}

// ---- Banner_Pop ----

void Banner_Pop::MoveToBottom() {
    Close("TO_BOTTOM", [this] { Popup_pop(); });
}

void Banner_Pop::MoveToExit() {
    // There is no direct way out here: without an animator the call does nothing, and the stack is
    // left as it is.
    if (engine::Animator* animator = Ani()) animator->SetBool("MoveToWorldMap", true);
}

void Banner_Pop::Popup_pop() {
    Clear("TO_BOTTOM");
    SoundManager::Instance()->PlayEffect("button_click");
    PopStack();
}

void Banner_Pop::RegisterMethods() {
    engine::Methods::Register("MoveToBottom", &Banner_Pop::MoveToBottom);
    engine::Methods::Register("MoveToExit", &Banner_Pop::MoveToExit);
    engine::Methods::Register("Popup_pop", &Banner_Pop::Popup_pop);
}
