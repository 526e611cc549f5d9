#include "platform/core/JsonText.h"

namespace engine {

namespace {

// What a byte means to the nesting walk: most bytes mean nothing and are passed over in a
// tight loop, outside strings and inside them.
enum : unsigned char { kPlain = 0, kQuote = 1, kOpen = 2, kClose = 3, kEscape = 4 };

struct ByteKinds {
    unsigned char outside[256] = {};  // quote and brackets
    unsigned char inside[256] = {};   // quote and backslash
    constexpr ByteKinds() {
        outside[static_cast<unsigned char>('"')] = kQuote;
        outside[static_cast<unsigned char>('{')] = kOpen;
        outside[static_cast<unsigned char>('[')] = kOpen;
        outside[static_cast<unsigned char>('}')] = kClose;
        outside[static_cast<unsigned char>(']')] = kClose;
        inside[static_cast<unsigned char>('"')] = kQuote;
        inside[static_cast<unsigned char>('\\')] = kEscape;
    }
};
constexpr ByteKinds kKinds;

}  // namespace

std::size_t JsonTooDeepAt(std::string_view text, int limit) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    int depth = 0;
    std::size_t i = 0;
    while (i < n) {
        while (i < n && kKinds.outside[bytes[i]] == kPlain) ++i;
        if (i == n) break;
        switch (kKinds.outside[bytes[i]]) {
            case kQuote:
                // To the closing quote; an escaped character is passed over whatever it is.
                ++i;
                while (i < n) {
                    while (i < n && kKinds.inside[bytes[i]] == kPlain) ++i;
                    if (i == n) break;
                    if (bytes[i] == '"') break;
                    i += 2;
                }
                break;
            case kOpen:
                if (++depth > limit) return i;
                break;
            default:  // kClose
                if (depth > 0) --depth;
                break;
        }
        ++i;
    }
    return std::string_view::npos;
}

std::string JsonNestingFault(std::string_view text) {
    if (JsonTooDeepAt(text) == std::string_view::npos) return {};
    return "the JSON text nests deeper than " + std::to_string(MaxJsonDepth) + " levels";
}

nlohmann::json ParseJsonText(std::string_view text, std::string* error) {
    if (std::string fault = JsonNestingFault(text); !fault.empty()) {
        if (error) *error = std::move(fault);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() && error) *error = "the text is no valid JSON";
    return j;
}

}  // namespace engine
