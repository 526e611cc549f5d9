/*
 * Keeps one process-wide table from method name to the classes that registered it, and runs a
 * named method on a component according to the object's dynamic type. Registrations made through
 * the header's templates end in AddEntry; Has and Call both resolve through Find, which remembers
 * each answer, misses included. Those remembered answers point into the table's vectors, so a
 * registration has to empty them. The conversions at the end are called from the typed handlers to
 * turn the passed argument into the parameter's type.
 */
#include "platform/core/Methods.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
struct Entry {
    std::type_index type;
    Methods::Matcher matcher;
    Methods::Invoker invoker;
};
struct CacheKey {
    std::type_index type;
    std::string name;
    bool operator==(const CacheKey&) const = default;
};
struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const {
        return k.type.hash_code() ^ (std::hash<std::string>()(k.name) * 31u);
    }
};
struct Registry {
    std::unordered_map<std::string, std::vector<Entry>> byName;
    std::unordered_map<CacheKey, const Entry*, CacheKeyHash> cache;  // null: no such method
};
// Never destroyed: registrations run from static initialisers of other files.
Registry& R() {
    static auto* r = new Registry();
    return *r;
}

// Works in two passes: an entry for the object's exact class first, then the first entry whose
// class the object derives from. When several base classes registered the name, the one registered
// earliest is taken.
const Entry* Find(const Component* c, std::string_view name) {
    if (c == nullptr) return nullptr;
    Registry& r = R();
    CacheKey key{std::type_index(typeid(*c)), std::string(name)};
    auto hit = r.cache.find(key);
    if (hit != r.cache.end()) return hit->second;
    const Entry* found = nullptr;
    auto it = r.byName.find(key.name);
    if (it != r.byName.end()) {
        for (const Entry& e : it->second) {
            if (e.type == key.type) {
                found = &e;
                break;
            }
        }
        if (found == nullptr) {
            for (const Entry& e : it->second) {
                // The matcher only does a dynamic_cast, so dropping const here changes nothing in
                // the component.
                if (e.matcher(const_cast<Component*>(c))) {
                    found = &e;
                    break;
                }
            }
        }
    }
    r.cache.emplace(std::move(key), found);
    return found;
}

void WrongArg(const std::string& method) {
    Log::Warning("method \"" + method + "\" was called with an argument of another kind");
}
}  // namespace

// Registering the same class and name again replaces the handler in place and keeps its position
// in the search order. Clearing the cache also drops remembered misses, which the new entry might
// now answer.
void Methods::AddEntry(std::type_index type, const std::string& name, Matcher matcher, Invoker invoker) {
    Registry& r = R();
    auto& list = r.byName[name];
    bool replaced = false;
    for (Entry& e : list) {
        if (e.type == type) {
            e.matcher = matcher;
            e.invoker = std::move(invoker);
            replaced = true;
            break;
        }
    }
    if (!replaced) list.push_back(Entry{type, matcher, std::move(invoker)});
    r.cache.clear();  // entries may have moved
}

bool Methods::Has(const Component* c, std::string_view name) { return Find(c, name) != nullptr; }

bool Methods::Call(Component* c, std::string_view name, const MethodArg& arg) {
    const Entry* e = Find(c, name);
    if (e == nullptr) return false;
    // A copy: the handler may register methods (which can move the entry).
    Invoker fn = e->invoker;
    fn(c, arg);
    return true;
}

// Fractions are cut toward zero: 2.9f gives 2 and -2.9f gives -2. An empty argument gives 0
// silently, a string or object gives 0 with the warning.
int Methods::ToInt(const MethodArg& a, const std::string& method) {
    if (const int* i = std::get_if<int>(&a)) return *i;
    if (const float* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (const bool* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (!std::holds_alternative<std::monostate>(a)) WrongArg(method);
    return 0;
}

float Methods::ToFloat(const MethodArg& a, const std::string& method) {
    if (const float* f = std::get_if<float>(&a)) return *f;
    if (const int* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (const bool* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    if (!std::holds_alternative<std::monostate>(a)) WrongArg(method);
    return 0.0f;
}

// Compares the number itself with zero, so 0.5f is true here although ToInt makes it 0.
bool Methods::ToBool(const MethodArg& a, const std::string& method) {
    if (const bool* b = std::get_if<bool>(&a)) return *b;
    if (const int* i = std::get_if<int>(&a)) return *i != 0;
    if (const float* f = std::get_if<float>(&a)) return *f != 0.0f;
    if (!std::holds_alternative<std::monostate>(a)) WrongArg(method);
    return false;
}

std::string Methods::ToString(const MethodArg& a, const std::string& method) {
    if (const std::string* s = std::get_if<std::string>(&a)) return *s;
    if (!std::holds_alternative<std::monostate>(a)) WrongArg(method);
    return {};
}

GameObject* Methods::ToObject(const MethodArg& a, const std::string& method) {
    if (GameObject* const* o = std::get_if<GameObject*>(&a)) return *o;
    if (!std::holds_alternative<std::monostate>(a)) WrongArg(method);
    return nullptr;
}

}  // namespace engine
