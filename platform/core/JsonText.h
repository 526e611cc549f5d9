// JSON text from files and other outside sources (settings, stage and table files, layouts,
// a cloud save or a server reply) is parsed with its nesting bounded: text nested deeper
// than MaxJsonDepth is refused before it is parsed, so hostile text cannot exhaust the stack
// of the code that walks, copies or prints the parsed value. Our own files nest a handful of
// levels (a stage file five).
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int MaxJsonDepth = 64;

// The byte offset of the bracket that opens the first object or array nested deeper than
// limit (brackets inside strings do not count), or npos when the text nests within it.
std::size_t JsonTooDeepAt(std::string_view text, int limit = MaxJsonDepth);

// The reason text is refused for its nesting, or empty when it nests within MaxJsonDepth.
std::string JsonNestingFault(std::string_view text);

// The parsed value; a discarded value (is_discarded()) with the reason in *error when the
// text nests too deep or does not parse.
nlohmann::json ParseJsonText(std::string_view text, std::string* error = nullptr);

}  // namespace engine
