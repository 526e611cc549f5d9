#include "platform/core/JsonText.h"

namespace engine {

int JsonNesting(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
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
                if (++depth > deepest) deepest = depth;
                if (deepest > limit) return deepest;
                break;
            case '}':
            case ']':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

std::string JsonNestingFault(std::string_view text) {
    if (JsonNesting(text) <= MaxJsonDepth) return {};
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
