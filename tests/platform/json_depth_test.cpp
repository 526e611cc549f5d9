// Outside JSON nested without bound is refused, not walked: the settings file and the record
// reader give an error for text deeper than MaxJsonDepth and keep working.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/json/Fields.h"
#include "platform/json/JsonReader.h"

namespace {
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

struct Holder {
    std::vector<int> values;
    static constexpr auto JsonFields() { return std::make_tuple(ENGINE_JSON_FIELD(Holder, values)); }
};
}  // namespace

TEST(JsonDepth, BracketsInStringsDoNotCountAndTheFirstTooDeepBracketIsFound) {
    const std::string text = R"({"a": [1, {"b": "[[[{{"}], "c\"[": 2})";
    EXPECT_EQ(engine::JsonTooDeepAt(text, 3), std::string::npos);
    EXPECT_EQ(engine::JsonTooDeepAt(text, 2), text.find("{\"b"));
    EXPECT_EQ(engine::JsonTooDeepAt(Nested(100000), 64), 64u);
    EXPECT_EQ(engine::JsonTooDeepAt("]]]{", 0), 3u);
    // An escaped backslash ends before the quote, which closes the string; a text that ends
    // inside a string or just after a backslash is read to its end and no further.
    const std::string escapedBackslash = R"(["a\\", [[1]]])";
    EXPECT_EQ(engine::JsonTooDeepAt(escapedBackslash, 2), escapedBackslash.find("[1"));
    EXPECT_EQ(engine::JsonTooDeepAt(R"(["abc[[[)", 1), std::string::npos);
    EXPECT_EQ(engine::JsonTooDeepAt(std::string_view("[\"\\", 3), 0), 0u);
    EXPECT_EQ(engine::JsonTooDeepAt(std::string_view("[\"\\", 3), 1), std::string::npos);
    EXPECT_TRUE(engine::JsonNestingFault(Nested(engine::MaxJsonDepth)).empty());
    EXPECT_FALSE(engine::JsonNestingFault(Nested(engine::MaxJsonDepth + 1)).empty());
}

TEST(JsonDepth, RecordReaderRefusesDeepText) {
    std::string error;
    EXPECT_FALSE(engine::json::Parse<Holder>(R"({"values": )" + Nested(100000) + "}", &error).has_value());
    EXPECT_NE(error.find("nests deeper than 64 levels"), std::string::npos);
    EXPECT_EQ(engine::json::Parse<Holder>(R"({"values": [1, 2], "extra": )" + Nested(50) + "}")->values,
              (std::vector<int>{1, 2}));
}

TEST(JsonDepth, DeepUserSettingsFileIsRefusedAndThePackagedSettingsStay) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("settings_" + std::to_string(std::random_device{}()) + ".json");
    // 100,000 objects, each the only member of the one around it.
    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "{\"a\":";
    nested += "1" + std::string(100000, '}');
    std::ofstream(file) << R"({"app": {"version": "9"}, "deep": )" + nested + "}";
    ::setenv("GAME_SETTINGS_FILE", file.c_str(), 1);
    engine::Settings::Reset();
    engine::Log::Capture log;
    const std::string version = engine::Settings::Get("app.version", "none");
    EXPECT_NE(version, "9");
    EXPECT_TRUE(log.Contains("user settings file is not a JSON object (the JSON text nests deeper than 64 levels)",
                             engine::LogLevel::Error));
    ::unsetenv("GAME_SETTINGS_FILE");
    engine::Settings::Reset();
    std::filesystem::remove(file);
}
