#include "platform/core/JsonText.h"

namespace engine {

std::size_t JsonTooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (++depth > limit) return i;
                break;
            case '}':
            case ']':
                if (depth > 0) --depth;
                break;
            default: break;
        }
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
