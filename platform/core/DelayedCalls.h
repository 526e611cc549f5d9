// The queue behind Component::Invoke: calls of registered methods (Methods.h) by name,
// due on the scaled clock, run in the frame's delayed-call phase in order of due time
// (then of request).
#pragma once
#include <cstddef>
#include <string>

namespace engine {

class Component;

class DelayedCalls {
public:
    static void Add(Component* target, const std::string& method, float seconds);
    // Cancels the target's pending calls (of one method when method is not null).
    static void Cancel(const Component* target, const std::string* method);
    static bool IsPending(const Component* target, const std::string* method);
    static std::size_t Count();

    // Engine phase, and shutdown.
    static void RunDue();
    static void Clear();
};

}  // namespace engine
