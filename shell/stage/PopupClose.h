// The close animations of popups, components on a popup's root beside its popup component.
// A close button sets one bool parameter of the root's animator; the controller
// (data/Anim/Popup_Parent.json, Popup_Child.json, Popup_Banner.json) plays the closing clip,
// and the event at its end calls the matching Popup_pop... here, which pops the popup stack
// and moves the game on.
//
//   Parent_Pop  full popups     "TO_BOTTOM"     -> Popup_pop_WorldMap (back to the map, or on
//                                                  to the next stage)
//                               "COMEBACK_GAME" -> Popup_pop_Game (back to what lay under it;
//                                                  a replay when a replay flag is set)
//                               "VIB_CHK"          a shake, no event
//   Child_Pop   small popups    "TO_TOP"        -> Child_Pop::Popup_pop
//   Banner_Pop  stage banners   "TO_BOTTOM"     -> Banner_Pop::Popup_pop
//                               "MoveToWorldMap"   no event
//
// A root without an animator (or whose controller lacks the parameter) closes at once: the
// end event runs in the same call, so a popup always closes.
//
// Where the close goes on to the world map or the next stage, the steps that belong to the
// layers above (the stage list's next stage, the star chest) are the routes they install
// (PopupRoutes); unset routes do nothing.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}

// What a close does beyond popping the stack, filled in by the game layer at start-up.
struct PopupRoutes {
    // Parent_Pop's "TO_BOTTOM" end after the pop: the route to the world map or the next
    // stage (first play, a clear, a quit).
    static inline std::function<void()> ToWorldMap;
    // Parent_Pop's "COMEBACK_GAME" end after the pop when a replay flag is set.
    static inline std::function<void()> Replay;
    // Child_Pop's end after the pop while GameRoot::unclokgoldchk is set (already cleared).
    static inline std::function<void()> UnlockNextStage;
    // Forgets the routes (they are installed once per program, not per scene).
    static void Reset();
};

// Sets the parameter on the object's animator, or runs `end` at once when there is no
// animator or it lacks the parameter.
class PopupCloser : public engine::Component {
protected:
    // Sets the parameter; runs end at once when no animator of the root can play it.
    void Close(const std::string& parameter, const std::function<void()>& end);
    void Clear(const std::string& parameter);
    engine::Animator* Ani();

    engine::Ref<engine::Animator> ani;
};

class Parent_Pop : public PopupCloser {
public:
    void MoveToBottom();
    void ComeBackGame();
    void Vib_Start();
    void Vib_End();
    void Popup_pop_WorldMap();
    void Popup_pop_Game();
    // Clears the three parameters (a popup hidden without its close animation's end).
    void ResetParameters();
    static void RegisterMethods();
};

// The close of a popup through its root's Parent_Pop: slid down ("TO_BOTTOM") or back to the
// game ("COMEBACK_GAME"). A root without one (a damaged layout) is popped at once.
void ParentCloseToBottom(engine::Component& pop);
void ParentCloseComeBack(engine::Component& pop);

class Child_Pop : public PopupCloser {
public:
    void MoveToTop();
    void Popup_pop();
    static void RegisterMethods();
};

class Banner_Pop : public PopupCloser {
public:
    void MoveToBottom();
    void MoveToExit();
    void Popup_pop();
    static void RegisterMethods();
};
