#include "platform/core/Animators.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct State {
    std::vector<Animated*> list;  // null: left during a run, dropped after it
    bool running = false;
};
// Never destroyed: animators leave from destructors of objects that may outlive statics.
State& S() {
    static auto* s = new State();
    return *s;
}
}  // namespace

Animated::~Animated() { Animators::Remove(this); }

void Animators::Add(Animated* animated) {
    if (animated == nullptr) return;
    auto& list = S().list;
    if (std::find(list.begin(), list.end(), animated) == list.end()) list.push_back(animated);
}

void Animators::Remove(Animated* animated) {
    State& s = S();
    auto it = std::find(s.list.begin(), s.list.end(), animated);
    if (it == s.list.end()) return;
    if (s.running) {
        *it = nullptr;
    } else {
        s.list.erase(it);
    }
}

void Animators::Run() {
    State& s = S();
    s.running = true;
    const std::size_t count = s.list.size();  // those that join now step from the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (Animated* a = s.list[i]) a->Animate();
    }
    s.running = false;
    std::erase(s.list, nullptr);
}

int Animators::Count() {
    return static_cast<int>(std::count_if(S().list.begin(), S().list.end(), [](const Animated* a) { return a != nullptr; }));
}

}  // namespace engine
