#include "platform/core/DelayedCalls.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
struct Call {
    Ref<Component> target;
    const Component* key;  // identity for cancelling, valid while the target lives
    std::string method;
    std::int64_t due;
    std::uint64_t order;
    bool cancelled = false;
};
struct Queue {
    std::vector<Call> pending;
    std::vector<Call> running;  // the batch being called in this phase
    std::uint64_t nextOrder = 1;
};
Queue& Q() {
    static auto* q = new Queue();
    return *q;
}
bool Matches(const Call& c, const Component* target, const std::string* method) {
    return c.key == target && (method == nullptr || c.method == *method);
}
}  // namespace

void DelayedCalls::Add(Component* target, const std::string& method, float seconds) {
    if (target == nullptr) return;
    if (!Methods::Has(target, method)) {
        Log::Warning("Invoke: \"" + method + "\" is not a registered method of the component on \"" +
                     target->name() + "\"");
        return;
    }
    const std::int64_t delay = std::max<std::int64_t>(0, Time::ToMicros(seconds));
    Queue& q = Q();
    q.pending.push_back(Call{Ref<Component>(target), target, method, Time::timeMicros() + delay, q.nextOrder++});
}

void DelayedCalls::Cancel(const Component* target, const std::string* method) {
    Queue& q = Q();
    std::erase_if(q.pending, [&](const Call& c) { return Matches(c, target, method); });
    for (Call& c : q.running) {
        if (Matches(c, target, method)) c.cancelled = true;
    }
}

bool DelayedCalls::IsPending(const Component* target, const std::string* method) {
    const Queue& q = Q();
    for (const Call& c : q.pending) {
        if (Matches(c, target, method)) return true;
    }
    for (const Call& c : q.running) {
        if (!c.cancelled && Matches(c, target, method)) return true;
    }
    return false;
}

std::size_t DelayedCalls::Count() { return Q().pending.size(); }

void DelayedCalls::RunDue() {
    Queue& q = Q();
    const std::int64_t now = Time::timeMicros();
    // Most frames nothing is due: the partition (and its buffer) is left for the frames
    // that call something.
    if (std::none_of(q.pending.begin(), q.pending.end(), [now](const Call& c) { return c.due <= now; })) return;
    auto firstLater = std::stable_partition(q.pending.begin(), q.pending.end(),
                                            [now](const Call& c) { return c.due <= now; });
    if (firstLater == q.pending.begin()) return;
    q.running.assign(std::make_move_iterator(q.pending.begin()), std::make_move_iterator(firstLater));
    q.pending.erase(q.pending.begin(), firstLater);
    std::stable_sort(q.running.begin(), q.running.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (std::size_t i = 0; i < q.running.size(); ++i) {
        if (q.running[i].cancelled) continue;
        q.running[i].cancelled = true;  // no longer pending
        Component* target = q.running[i].target.get();
        if (target == nullptr) continue;
        const std::string method = q.running[i].method;
        Methods::Call(target, method);
    }
    q.running.clear();
}

void DelayedCalls::Clear() {
    Queue& q = Q();
    q.pending.clear();
    q.running.clear();
}

}  // namespace engine
