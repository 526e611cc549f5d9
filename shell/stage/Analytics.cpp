/*
 * Looks the front up anew at each Instance call and falls back to one that drops events, so
 * callers need no null check.
 */
#include "shell/stage/Analytics.h"

#include <sstream>
#include <utility>

namespace {

class Silent final : public Analytics {
protected:
    void Send(FB_EVENT_NAME, FB_EVENT_PARAM_NAME, const Value&, int) override {}
};

std::function<Analytics*()>& Front() {
    // Built on first use, so Install works even during another file's static initialisation.
    static std::function<Analytics*()> front;
    return front;
}

}  // namespace

Analytics* Analytics::Instance() {
    static Silent silent;
    Analytics* front = Front() ? Front()() : nullptr;
    return front != nullptr ? front : &silent;
}

void Analytics::Install(std::function<Analytics*()> front) { Front() = std::move(front); }

std::string Analytics::Text(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    // Streams print six significant digits: 0.25 stays "0.25", 1234567.0 becomes "1.23457e+06".
    std::ostringstream out;
    out << std::get<double>(value);
    return out.str();
}
