// The one manager idiom of the game: every manager kind has at most one instance at a time,
// kept in the kind's slot, SingletonSlot<T>. Three accessors read it, named as the game names
// them (each a one-line forward over the slot):
//
//   A scene manager that registers itself (a static `Instance` set in Awake, cleared in
//   OnDestroy):
//       class MatchManager : public engine::Component {
//       public:
//           static constexpr engine::InstanceRef<MatchManager> Instance{};
//       protected:
//           void Awake() override { Instance = this; }
//           void OnDestroy() override { if (Instance == this) Instance = nullptr; }
//       };
//       if (MatchManager* match = MatchManager::Instance) match->StartGame(1);
//
//   A manager found or made on first use (engine::Singleton<T>, the base of the sound
//   service): Instance() gives the registered one, else the first T in the scene, else a new
//   scene object named after the type carrying a new T.
//       class SoundManager : public engine::Singleton<SoundManager> { ... };
//       SoundManager::Instance()->PlayEffect("popup");
//   A manager that must outlive scene loads asks for it: SingletonSlot<T>::FindOrCreate(true).
//
//   A plain manager object (no scene object) made on first use and owned by its slot:
//       static FirebaseManager* Instance() { return engine::SingletonSlot<FirebaseManager>::FindOrCreate(); }
//
// Slots of components hold a weak handle (Ref.h), so a manager destroyed with its scene reads
// as null without anyone clearing it, and a manager kept across loads stays registered. Slots
// of plain objects are kind-wide state: the static-reset registry (StaticResets.h) frees the
// object and empties the slot at every scene teardown and test fixture.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticResets.h"

namespace engine {

// The readable name of a type ("SoundManager"), for the objects that managers are made on.
template <class T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

template <class T>
class SingletonSlot {
public:
    static constexpr bool kIsComponent = std::is_base_of_v<Component, T>;

    // The registered instance, or null.
    static T* Get() {
        if constexpr (kIsComponent) {
            return Slot().get();
        } else {
            return Slot().instance;
        }
    }

    // Makes `instance` the registered one (null empties the slot). A plain object made by
    // FindOrCreate and replaced here is freed.
    static void Set(T* instance) {
        if constexpr (kIsComponent) {
            Slot() = instance;
        } else {
            Plain& slot = Slot();
            slot.instance = instance;
            if (slot.owned && slot.owned.get() != instance) slot.owned.reset();
            if (instance != nullptr) RegisterReset();
        }
    }

    // Empties the slot when `instance` is the registered one.
    static void Clear(const T* instance) {
        if (instance != nullptr && Get() == instance) Set(nullptr);
    }

    // The registered instance, else (components) the first active T in the scene, else a new
    // one: a component on a new scene object named after the type, kept across scene loads
    // when keepAcrossLoads is set; a plain object owned by the slot.
    static T* FindOrCreate(bool keepAcrossLoads = false) {
        if (T* found = Get()) return found;
        if constexpr (kIsComponent) {
            T* found = FindObjectOfType<T>();
            if (found == nullptr) {
                GameObject* go = GameObject::Create(TypeName<T>());
                if (keepAcrossLoads) DontDestroyOnLoad(go);
                found = go->AddComponent<T>();
            }
            Set(found);
            return found;
        } else {
            (void)keepAcrossLoads;
            Plain& slot = Slot();
            slot.owned = std::make_unique<T>();
            Set(slot.owned.get());
            return slot.instance;
        }
    }

private:
    struct Plain {
        T* instance = nullptr;
        std::unique_ptr<T> owned;
    };
    using Storage = std::conditional_t<kIsComponent, Ref<T>, Plain>;

    static Storage& Slot() {
        static Storage slot;
        return slot;
    }

    // Plain slots are kind-wide state: emptied (and their object freed) by the static resets.
    static void RegisterReset() {
        static const int id = StaticResets::Register("SingletonSlot<" + TypeName<T>() + ">", [] {
            Plain& slot = Slot();
            slot.instance = nullptr;
            slot.owned.reset();
        });
        (void)id;
    }
};

// A static member that reads and writes a kind's slot like a plain pointer field
// (`MatchManager::Instance`, `WorldMapUI::instance`): it converts to T*, dereferences, compares
// with pointers and takes assignments of a T* or nullptr.
template <class T>
class InstanceRef {
public:
    constexpr InstanceRef() = default;
    operator T*() const { return SingletonSlot<T>::Get(); }
    T* operator->() const { return SingletonSlot<T>::Get(); }
    T& operator*() const { return *SingletonSlot<T>::Get(); }
    T* get() const { return SingletonSlot<T>::Get(); }
    const InstanceRef& operator=(T* instance) const {
        SingletonSlot<T>::Set(instance);
        return *this;
    }
};

// Base of the scene managers found or made on first use (the sound service): Instance() as
// in the header comment. A manager that exists before anyone asks becomes the instance when
// it wakes; it leaves the slot when it is destroyed.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return SingletonSlot<T>::FindOrCreate(); }
    // The registered manager without looking it up (null when there is none).
    static T* Cached() { return SingletonSlot<T>::Get(); }

protected:
    void Awake() override {
        if (SingletonSlot<T>::Get() == nullptr) SingletonSlot<T>::Set(static_cast<T*>(this));
    }
    void OnDestroy() override { SingletonSlot<T>::Clear(static_cast<T*>(this)); }
};

}  // namespace engine
