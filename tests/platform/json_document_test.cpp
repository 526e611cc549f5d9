// Shared documents: a data file is parsed once and handed out again while it is unchanged,
// and one edited while the program runs (by the level editor, a tool or a test) is read
// again, even when the edit keeps its size or sets its time back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/json/JsonDocument.h"

namespace {

namespace fs = std::filesystem;

class SharedDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("shared_doc_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "UI");
        engine::Resources::SetRoot(dir);
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path File() const { return dir / "UI" / "Doc.json"; }
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::trunc) << text; }
    // The file's time an hour back, as a file written long before the program started has.
    fs::file_time_type Aged() const {
        const fs::file_time_type old = fs::last_write_time(File()) - std::chrono::hours(1);
        fs::last_write_time(File(), old);
        return old;
    }
    std::string Name() const {
        std::string source, error;
        const auto doc = engine::json::LoadShared("UI/Doc", source, error);
        EXPECT_EQ(source, "UI/Doc.json");
        return doc ? (*doc)["name"].get<std::string>() : "error: " + error;
    }

    fs::path dir;
};

TEST_F(SharedDocumentTest, AnUnchangedFileGivesTheSameDocumentAndEveryEditIsSeen) {
    Write(R"({"name": "A1"})");
    EXPECT_EQ(Name(), "A1");
    // Same size, written at once: size and times may read as before.
    Write(R"({"name": "A2"})");
    EXPECT_EQ(Name(), "A2");

    // Left alone for a while, its stamp is trusted and its text no longer read.
    const fs::file_time_type old = Aged();
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    std::string source, error;
    const auto first = engine::json::LoadShared("UI/Doc", source, error);
    const auto again = engine::json::LoadShared("UI/Doc", source, error);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ((*again)["name"], "A2");

    // Same size, and its time set back to what it was (a copy keeping times).
    Write(R"({"name": "A3"})");
    fs::last_write_time(File(), old);
    EXPECT_EQ(Name(), "A3");

    // Replaced by another file of the same size and time.
    const fs::path next = dir / "UI" / "Next.json";
    std::ofstream(next) << R"({"name": "A4"})";
    fs::last_write_time(next, old);
    fs::rename(next, File());
    EXPECT_EQ(Name(), "A4");

    // A time changed with the same text keeps the parsed document.
    const auto before = engine::json::LoadShared("UI/Doc", source, error);
    Aged();
    EXPECT_EQ(engine::json::LoadShared("UI/Doc", source, error), before);

    // Broken, then gone: the fault is reported, not the last good document.
    Write(R"({"name": "A5")");
    EXPECT_EQ(Name().rfind("error: UI/Doc.json:1:", 0), 0u);
    fs::remove(File());
    error.clear();
    EXPECT_EQ(engine::json::LoadShared("UI/Doc", source, error), nullptr);
    EXPECT_EQ(error, "UI/Doc: no such file");
}

// Texts and folder listings follow the same rule: a settled, unchanged file or folder is given
// from what was read, and every edit is seen (texts by resource path and by the file's own
// path alike).
TEST_F(SharedDocumentTest, KeptTextsFollowEveryEdit) {
    auto texts = [this] {
        return std::vector<std::string>{engine::Resources::LoadText("UI/Doc").value_or("none"),
                                        engine::Resources::LoadFileText(File().string()).value_or("none")};
    };
    auto both = [](const std::string& text) { return std::vector<std::string>{text, text}; };
    Write("\xEF\xBB\xBF" "B1");
    EXPECT_EQ(texts(), both("B1"));
    Write("B2");  // same size, at once
    EXPECT_EQ(texts(), both("B2"));

    const fs::file_time_type old = Aged();
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(texts(), both("B2"));
    EXPECT_EQ(texts(), both("B2"));
    const std::vector<std::string> doc = {"UI/Doc"};
    EXPECT_EQ(engine::Resources::List("UI"), doc);
    EXPECT_EQ(engine::Resources::List("UI"), doc);
    std::ofstream(dir / "UI" / "Extra.json") << "{}";
    EXPECT_EQ(engine::Resources::List("UI").size(), 2u);
    fs::remove(dir / "UI" / "Extra.json");
    EXPECT_EQ(engine::Resources::List("UI"), doc);

    Write("B3");  // same size, its time set back
    fs::last_write_time(File(), old);
    EXPECT_EQ(texts(), both("B3"));

    const fs::path next = dir / "UI" / "Next.json";
    std::ofstream(next) << "B4";
    fs::last_write_time(next, old);
    fs::rename(next, File());
    EXPECT_EQ(texts(), both("B4"));

    fs::remove(File());
    EXPECT_EQ(texts(), both("none"));
    EXPECT_TRUE(engine::Resources::List("UI").empty());
    EXPECT_EQ(engine::Resources::LoadFileText((dir / "UI").string()), std::nullopt);
}

}  // namespace
