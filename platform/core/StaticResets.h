// Reset functions for kind-wide static state of game classes (live counts, registries,
// flags, cached instances of scene managers). Each class with such state registers one
// function; a scene teardown (SceneManager, after the old scene's objects are destroyed),
// the engine's shutdown and every test fixture call RunAll, so nothing leaks from one scene
// or test into the next.
//
//   // Item.cpp
//   static const int kItemReset = engine::StaticResets::Register("Item", [] { Item::ResetStatics(); });
#pragma once
#include <functional>
#include <string>

namespace engine {

class StaticResets {
public:
    // Returns an id for Unregister. Functions run in registration order.
    static int Register(const std::string& name, std::function<void()> fn);
    static void Unregister(int id);
    static void RunAll();
    static int Count();
};

}  // namespace engine
