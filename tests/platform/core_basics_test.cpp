/*
 * Exercises three engine services by their results alone: the seeded random source, the resource
 * reader and the strict number parser. Random and Resources keep their state behind static calls,
 * so a test sets the seed or the root folder before it reads anything. The resource tests build a
 * folder under the system's temporary directory, point the root at it, and at the end reset the
 * root and delete the folder. ParseNumber takes text and optional bounds and hands back an empty
 * optional for whatever it refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ParseNumber.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

using namespace engine;

TEST(Random, SameSeedSameDrawsAndRanges) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 6));
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a[i], Random::Range(0, 6));
    }
    for (int v : a) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    // An empty or reversed range gives back its first argument: Range(3, 1) is 3, not an error.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(3, 1), 3);
    for (int i = 0; i < 1000; ++i) {
        // The float overload may return its upper end, hence LE below where the int draws use LT.
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
}

TEST(Resources, ReadsByPathDropsBomAndLogsMissing) {
    auto dir = std::filesystem::temp_directory_path() / "res_test_root";
    std::filesystem::create_directories(dir / "Table");
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadText opens the file.
        std::ofstream(dir / "Table" / "Text.txt", std::ios::binary) << "\xEF\xBB\xBFhello";
    }
    Resources::SetRoot(dir);
    auto text = Resources::LoadText("Table/Text");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "hello");
    Log::Capture cap;
    EXPECT_FALSE(Resources::LoadText("Table/Missing").has_value());
    EXPECT_TRUE(cap.Contains("Table/Missing", LogLevel::Error));
    EXPECT_FALSE(Resources::LoadText("../etc/passwd").has_value());
    // The root outlives the test, so it is reset before its folder goes.
    Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}

// A folder's listing names exactly the paths that Exists finds there.
TEST(Resources, ListNamesTheFolderFilesAsResourcePaths) {
    auto dir = std::filesystem::temp_directory_path() / "res_list_root";
    // Links left by an interrupted run would make create_symlink throw.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Stage" / "sub");
    for (const char* name : {"1.txt", "2.json", "3", "notes.md"}) std::ofstream(dir / "Stage" / name) << "x";
    // Links count as what they lead to: a file is listed, a folder or nothing is not.
    std::filesystem::create_symlink("1.txt", dir / "Stage" / "4.json");
    std::filesystem::create_directory_symlink("sub", dir / "Stage" / "linked");
    std::filesystem::create_symlink("gone.json", dir / "Stage" / "dangling.json");
    Resources::SetRoot(dir);
    std::vector<std::string> listed = Resources::List("Stage");
    std::sort(listed.begin(), listed.end());
    // The endings .txt and .json are dropped, .md stays.
    EXPECT_EQ(listed, (std::vector<std::string>{"Stage/1", "Stage/2", "Stage/3", "Stage/4", "Stage/notes.md"}));
    for (const std::string& path : listed) EXPECT_TRUE(Resources::Exists(path)) << path;
    EXPECT_FALSE(Resources::Exists("Stage/sub"));
    EXPECT_TRUE(Resources::List("Missing").empty());
    EXPECT_TRUE(Resources::List("../").empty());
    Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}

TEST(ParseNumber, WholeTextInRangeOrNothing) {
    using engine::ParseNumber;
    EXPECT_EQ(ParseNumber<int>("42"), 42);
    EXPECT_EQ(ParseNumber<int>("-7", -10, 10), -7);
    EXPECT_EQ(ParseNumber<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // The last three are one above the int maximum, one below its minimum, and too big even for 64
    // bits.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.5", "0x10", "2147483648", "-2147483649", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseNumber<int>(bad).has_value());
    }
    EXPECT_FALSE(ParseNumber<int>("11", 1, 10).has_value());
    EXPECT_FALSE(ParseNumber<int>("0", 1, 10).has_value());
    EXPECT_FALSE(ParseNumber<std::uint64_t>("-1").has_value());
}
