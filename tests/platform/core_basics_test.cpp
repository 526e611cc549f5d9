#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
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
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(3, 1), 3);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
}

TEST(Resources, ReadsByPathDropsBomAndLogsMissing) {
    auto dir = std::filesystem::temp_directory_path() / "res_test_root";
    std::filesystem::create_directories(dir / "Table");
    {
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
    Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}
