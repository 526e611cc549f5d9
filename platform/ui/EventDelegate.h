// EventDelegate: one handler of a toolkit event (a button's click, a toggle's change, a
// tween's finish): a method called by name (platform/core/Methods.h) on a receiver object,
// or a function. A handler may take the sending object (the pressed button) as its
// argument, or a fixed argument; lists of them are the toolkit's handler lists and may be
// replaced at run time, even from inside one of their own handlers.
//
//   btn->onClick.push_back(engine::EventDelegate(hud->gameObject(), "ButtonClick", true));
//   engine::EventDelegate::Set(btn->onClick, engine::EventDelegate([](engine::GameObject*) { ... }));
//
// By name, the method runs on the first component of the receiver that has it registered.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Methods.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;

struct EventDelegate {
    Ref<GameObject> target;
    std::string method;
    MethodArg arg;            // passed when passObject is off
    bool passObject = false;  // the sender as the argument
    std::function<void(GameObject* sender)> callback;

    EventDelegate() = default;
    EventDelegate(GameObject* receiver, std::string methodName, bool passSender = false);
    EventDelegate(Component* receiver, std::string methodName, bool passSender = false);
    explicit EventDelegate(std::function<void(GameObject* sender)> fn) : callback(std::move(fn)) {}

    // A function, or a receiver that is alive and has the method.
    bool IsValid() const;
    // Calls it; false when there was nothing to call.
    bool Execute(GameObject* sender) const;

    // Calls every handler of a copy of the list, in order.
    static void Execute(const std::vector<EventDelegate>& list, GameObject* sender);
    static void Add(std::vector<EventDelegate>& list, EventDelegate handler) { list.push_back(std::move(handler)); }
    static void Set(std::vector<EventDelegate>& list, EventDelegate handler) {
        list.clear();
        list.push_back(std::move(handler));
    }
    // Removes the by-name handlers of that receiver and method; returns how many.
    static int Remove(std::vector<EventDelegate>& list, const GameObject* receiver, const std::string& methodName);
};

}  // namespace engine
