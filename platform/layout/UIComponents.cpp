#include "platform/layout/UIComponents.h"

#include <map>

namespace engine {

namespace {
// Never destroyed: registrations run from static initialisers of other files.
std::map<std::string, UIComponents::Factory>& R() {
    static auto* r = new std::map<std::string, UIComponents::Factory>();
    return *r;
}
}  // namespace

bool UIComponents::Add(const std::string& name, Factory factory) {
    R()[name] = factory;
    return true;
}

bool UIComponents::Known(const std::string& name) { return R().count(name) != 0; }

Component* UIComponents::Create(const std::string& name, GameObject* go) {
    auto it = R().find(name);
    return it == R().end() || go == nullptr ? nullptr : it->second(go);
}

}  // namespace engine
