// Named member functions of component classes, called by name: delayed calls
// (Component::Invoke("Restore", 0.5f)), animation events, button bindings and tween
// "finished" receivers (GameObject::SendMessage). One table per component class:
//
//   // Board.cpp, at namespace scope (runs when the program starts):
//   static const bool kBoardMethods = engine::Methods::Register("Restore", &Board::Restore)
//                                  && engine::Methods::Register("SetValue", &Board::SetValue);
//
// Handlers take no argument, or one int, float, bool, std::string (const&) or GameObject*
// argument (a button handler that receives the pressed object). A call passes a MethodArg;
// numbers convert between int, float and bool, an argument of another kind (or none)
// passes the parameter type's default and logs a warning when an argument was given. A name registered on a base class is found for every subclass (the
// member function is called as written, so virtual functions dispatch as usual); a name
// registered on the object's own class wins over one of a base class.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

namespace engine {

class Component;
class GameObject;

using MethodArg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

class Methods {
public:
    using Invoker = std::function<void(Component*, const MethodArg&)>;
    using Matcher = bool (*)(Component*);

    template <class T>
    static bool Register(const std::string& name, void (T::*fn)()) {
        return Add<T>(name, [fn](Component* c, const MethodArg&) { (static_cast<T*>(c)->*fn)(); });
    }
    template <class T>
    static bool Register(const std::string& name, void (T::*fn)(int)) {
        return Add<T>(name, [fn, name](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ToInt(a, name)); });
    }
    template <class T>
    static bool Register(const std::string& name, void (T::*fn)(float)) {
        return Add<T>(name, [fn, name](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ToFloat(a, name)); });
    }
    template <class T>
    static bool Register(const std::string& name, void (T::*fn)(bool)) {
        return Add<T>(name, [fn, name](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ToBool(a, name)); });
    }
    template <class T>
    static bool Register(const std::string& name, void (T::*fn)(const std::string&)) {
        return Add<T>(name, [fn, name](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ToString(a, name)); });
    }
    template <class T>
    static bool Register(const std::string& name, void (T::*fn)(GameObject*)) {
        return Add<T>(name, [fn, name](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ToObject(a, name)); });
    }
    // Any callable taking (T&) or (T&, const MethodArg&).
    template <class T, class F>
    static bool RegisterFunction(const std::string& name, F fn) {
        if constexpr (std::is_invocable_v<F, T&, const MethodArg&>) {
            return Add<T>(name, [fn](Component* c, const MethodArg& a) { fn(*static_cast<T*>(c), a); });
        } else {
            return Add<T>(name, [fn](Component* c, const MethodArg&) { fn(*static_cast<T*>(c)); });
        }
    }

    // True when c's class (or a base of it) has a method of that name.
    static bool Has(const Component* c, std::string_view name);
    // Calls the method on c; false (and nothing called) when c is null or has none.
    static bool Call(Component* c, std::string_view name, const MethodArg& arg = {});

    // Conversions used by the typed handlers.
    static int ToInt(const MethodArg& a, const std::string& method);
    static float ToFloat(const MethodArg& a, const std::string& method);
    static bool ToBool(const MethodArg& a, const std::string& method);
    static std::string ToString(const MethodArg& a, const std::string& method);
    static GameObject* ToObject(const MethodArg& a, const std::string& method);

private:
    template <class T>
    static bool Add(const std::string& name, Invoker invoker) {
        Matcher matcher = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
        AddEntry(std::type_index(typeid(T)), name, matcher, std::move(invoker));
        return true;
    }
    static void AddEntry(std::type_index type, const std::string& name, Matcher matcher, Invoker invoker);
};

}  // namespace engine
