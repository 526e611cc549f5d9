// UIComponents: the game's component types that layout files may put on their objects by
// name ("components": ["PausePop"]). Each type registers once, at namespace scope of its
// source file, like its named methods:
//
//   static const bool kPausePopType = engine::UIComponents::Register<PausePop>("PausePop");
#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace engine {

class UIComponents {
public:
    using Factory = Component* (*)(GameObject*);

    template <class T>
    static bool Register(const std::string& name) {
        return Add(name, [](GameObject* go) -> Component* { return go->AddComponent<T>(); });
    }
    static bool Known(const std::string& name);
    // Adds one to the object; null when the name is not registered.
    static Component* Create(const std::string& name, GameObject* go);

private:
    static bool Add(const std::string& name, Factory factory);
};

}  // namespace engine
