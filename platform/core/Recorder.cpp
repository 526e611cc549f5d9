/*
 * Holds what all recorders share, their clearing functions and the entry limit, and records named
 * calls with their frame.
 */
#include "platform/core/Recorder.h"

#include "platform/core/Time.h"

namespace engine {

namespace {
struct State {
    std::vector<void (*)()> clears;
    std::size_t limit = 65536;
};
// Never destroyed: recorders announce themselves from wherever they are first used.
State& S() {
    static auto* s = new State();
    return *s;
}
}  // namespace

void Recorders::ClearAll() {
    // Empties the entries but keeps the list, since each recorder announces itself only once.
    for (void (*clear)() : S().clears) clear();
}

// Zero becomes 1. A lower limit trims a recorder at its next Add, not here.
void Recorders::SetLimit(std::size_t entries) { S().limit = entries > 0 ? entries : 1; }
std::size_t Recorders::Limit() { return S().limit; }

void Recorders::Announce(void (*clear)()) { S().clears.push_back(clear); }

void RecordCall(const std::string& receiver, const std::string& operation) {
    Recorder<CallRecord>::Add({receiver, operation, Time::frameCount()});
}

int CallCount(const std::string& receiver, const std::string& operation) {
    return Recorder<CallRecord>::CountIf(
        [&](const CallRecord& c) { return c.receiver == receiver && c.operation == operation; });
}

}  // namespace engine
