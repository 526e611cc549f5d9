#include "platform/core/StaticResets.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    int id;
    std::string name;
    std::function<void()> fn;
};
// Never destroyed: registrations run from static initialisers of other files.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}
int g_NextId = 1;
}  // namespace

int StaticResets::Register(const std::string& name, std::function<void()> fn) {
    const int id = g_NextId++;
    Entries().push_back({id, name, std::move(fn)});
    return id;
}

void StaticResets::Unregister(int id) {
    auto& e = Entries();
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (it->id == id) {
            e.erase(it);
            return;
        }
    }
}

void StaticResets::RunAll() {
    // A copy: a reset may register or unregister others.
    const std::vector<Entry> entries = Entries();
    for (const auto& e : entries) {
        if (e.fn) e.fn();
    }
}

int StaticResets::Count() { return static_cast<int>(Entries().size()); }

}  // namespace engine
