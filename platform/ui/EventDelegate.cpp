/*
 * Resolves and runs event handlers, each either a stored function or a method found by name on a
 * live object. The validity check and the single call share one lookup, made afresh each time, so
 * components added or removed in between count.
 */
#include "platform/ui/EventDelegate.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// Null for a missing or dying object, an empty method name, or no component with that method; the
// first match wins.
Component* Receiver(const EventDelegate& d) {
    GameObject* go = d.target.get();
    if (go == nullptr || go->IsPendingDestroy() || d.method.empty()) return nullptr;
    for (const auto& c : go->components()) {
        if (Methods::Has(c.get(), d.method)) return c.get();
    }
    return nullptr;
}
}  // namespace

EventDelegate::EventDelegate(GameObject* receiver, std::string methodName, bool passSender)
    : target(receiver), method(std::move(methodName)), passObject(passSender) {}

EventDelegate::EventDelegate(Component* receiver, std::string methodName, bool passSender)
    : target(receiver ? receiver->gameObject() : nullptr), method(std::move(methodName)), passObject(passSender) {}

bool EventDelegate::IsValid() const { return callback ? true : Receiver(*this) != nullptr; }

bool EventDelegate::Execute(GameObject* sender) const {
    // A stored function takes precedence: target, method and arg are then ignored.
    if (callback) {
        callback(sender);
        return true;
    }
    Component* c = Receiver(*this);
    if (c == nullptr) return false;
    return Methods::Call(c, method, passObject ? MethodArg(sender) : arg);
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list, GameObject* sender) {
    if (list.empty()) return;
    // A handler may change the list it was called from, which would invalidate the loop's
    // iterators; handlers removed meanwhile still run in this pass.
    const std::vector<EventDelegate> copy = list;
    for (const EventDelegate& d : copy) d.Execute(sender);
}

int EventDelegate::Remove(std::vector<EventDelegate>& list, const GameObject* receiver, const std::string& methodName) {
    int removed = 0;
    for (auto it = list.begin(); it != list.end();) {
        if (!it->callback && it->target.get() == receiver && it->method == methodName) {
            it = list.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace engine
