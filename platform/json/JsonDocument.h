// Parsing a data file's JSON text with an error that says where: "UI/Hud.json:12:5: ...".
// Data files (layouts, animations) are outside input, so a text nested deeper than
// kMaxDepth is refused before parsing, and every failure is one message, never a throw.
//
//   std::string error;
//   std::optional<nlohmann::json> doc = engine::json::ParseDocument(text, "UI/Hud.json", error);
//   if (!doc) engine::Log::Error(error);
//   auto hud = engine::json::LoadDocument("UI/Hud", source, error);
#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/JsonText.h"
#include "platform/core/Math.h"

namespace engine::json {

inline constexpr int kMaxDepth = MaxJsonDepth;

// The parsed document, or nullopt with error set to "source:line:column: what".
std::optional<nlohmann::json> ParseDocument(const std::string& text, const std::string& source, std::string& error);

// The same for a packaged resource ("UI/Hud" is data/UI/Hud.json); source becomes the file
// name under the data folder, and a missing or unreadable file is an error too.
std::optional<nlohmann::json> LoadDocument(const std::string& resourcePath, std::string& source, std::string& error);
// The same, shared and not copied. A file whose text is what it was when last parsed in this
// process is not parsed again: a sweep builds the same scene from the same files for every
// game. Its text is not even read again while its size, times and identity on disk are those
// of a read some seconds after its last change; a file changed since is read and compared.
// Null on the same faults.
std::shared_ptr<const nlohmann::json> LoadShared(const std::string& resourcePath, std::string& source,
                                                 std::string& error);

// A colour written "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with channels 0..1;
// false (out unchanged) for anything else.
bool ReadColor(const nlohmann::json& j, Color& out);

// Line and column (both from 1) of a byte offset in the text.
std::string Position(const std::string& text, std::size_t byte);

}  // namespace engine::json
