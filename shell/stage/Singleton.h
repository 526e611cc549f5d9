// Base of the scene managers that are found or made on first use (the sound service, the
// text tables, the timers): Instance() gives the cached manager, else the first one in the
// scene, else a new scene object named after the type carrying a new T.
//
//   class SoundManager : public Singleton<SoundManager> { ... };
//   SoundManager::Instance()->PlayEffect("popup");
//
// The cache is a weak handle, so a manager destroyed with its scene is looked up again.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = s_Instance.get()) return cached;
        T* found = engine::FindObjectOfType<T>();
        if (found == nullptr) {
            engine::GameObject* go = engine::GameObject::Create(TypeName());
            found = go->AddComponent<T>();
        }
        s_Instance = found;
        return found;
    }

    // The cached manager without looking it up (null when none is cached).
    static T* Cached() { return s_Instance.get(); }

protected:
    // A manager that exists before anyone asks becomes the instance.
    void Awake() override {
        if (s_Instance.get() == nullptr) s_Instance = static_cast<T*>(this);
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline engine::Ref<T> s_Instance;
};
