// Unending<T>: the engine's own state, built before any code runs (constant
// initialisation) and never destroyed. It can be used from static initialisers of any file
// and while the program exits, like a function-local `static T* t = new T`, without that
// one's guard check on every use (the world and the scheduler are read on every call).
//
//   constinit Unending<State> g_State;  // State needs a constexpr default constructor
//   State& S() { return g_State.value; }
#pragma once

namespace engine {

template <class T>
union Unending {
    constexpr Unending() : value() {}
    ~Unending() {}
    Unending(const Unending&) = delete;
    Unending& operator=(const Unending&) = delete;
    T value;
};

}  // namespace engine
