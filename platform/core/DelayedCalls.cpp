#include "platform/core/DelayedCalls.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
struct Queue {
    std::vector<Call> pending;
    std::vector<Call> running;  // the batch being called in this phase
    std::uint64_t nextOrder = 1;
    // No pending call is due before this time (it may be earlier than the first one: a
    // cancelled call leaves it in place until the next phase that looks).
    std::int64_t earliest = kNever;
};
Queue& Q() {
    static auto* q = new Queue();
    return *q;
}
bool Matches(const Call& c, const Component* target, const std::string* method) {
    return c.key == target && (method == nullptr || c.method == *method);
}
}  // namespace

// Each component counts its calls that are pending or in the running batch and not yet
// cancelled or called, so a component with none (nearly every one that is destroyed) is
// passed over without looking at the queue.
void DelayedCalls::Add(Component* target, const std::string& method, float seconds) {
    if (target == nullptr) return;
    if (!Methods::Has(target, method)) {
        Log::Warning("Invoke: \"" + method + "\" is not a registered method of the component on \"" +
                     target->name() + "\"");
        return;
    }
    const std::int64_t delay = std::max<std::int64_t>(0, Time::ToMicros(seconds));
    Queue& q = Q();
    const std::int64_t due = Time::timeMicros() + delay;
    q.pending.push_back(Call{Ref<Component>(target), target, method, due, q.nextOrder++});
    q.earliest = std::min(q.earliest, due);
    ++target->m_DelayedCalls;
}

void DelayedCalls::Cancel(const Component* target, const std::string* method) {
    if (target == nullptr || target->m_DelayedCalls == 0) return;
    Queue& q = Q();
    std::uint32_t ended = 0;
    std::erase_if(q.pending, [&](const Call& c) {
        if (!Matches(c, target, method)) return false;
        ++ended;
        return true;
    });
    for (Call& c : q.running) {
        if (!c.cancelled && Matches(c, target, method)) {
            c.cancelled = true;
            ++ended;
        }
    }
    const_cast<Component*>(target)->m_DelayedCalls -= ended;
}

bool DelayedCalls::IsPending(const Component* target, const std::string* method) {
    if (target == nullptr || target->m_DelayedCalls == 0) return false;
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
    // Most frames nothing is due.
    if (now < q.earliest) return;
    // The due calls leave the pending list in their order, the rest close up behind them.
    q.running.clear();
    std::int64_t later = kNever;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < q.pending.size(); ++i) {
        Call& c = q.pending[i];
        if (c.due <= now) {
            q.running.push_back(std::move(c));
        } else {
            later = std::min(later, c.due);
            if (kept != i) q.pending[kept] = std::move(c);
            ++kept;
        }
    }
    q.pending.resize(kept);
    q.earliest = later;
    if (q.running.empty()) return;
    // Request order is unique, so this order is total.
    std::sort(q.running.begin(), q.running.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (std::size_t i = 0; i < q.running.size(); ++i) {
        if (q.running[i].cancelled) continue;
        q.running[i].cancelled = true;  // no longer pending
        Component* target = q.running[i].target.get();
        if (target == nullptr) continue;
        --target->m_DelayedCalls;
        const std::string method = q.running[i].method;
        Methods::Call(target, method);
    }
    q.running.clear();
}

void DelayedCalls::Clear() {
    Queue& q = Q();
    for (std::vector<Call>* list : {&q.pending, &q.running}) {
        for (Call& c : *list) {
            Component* target = c.target.get();
            if (target != nullptr && !c.cancelled) --target->m_DelayedCalls;
        }
    }
    q.pending.clear();
    q.running.clear();
    q.earliest = kNever;
}

}  // namespace engine
