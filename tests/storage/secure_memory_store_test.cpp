// Every test of this program runs over an in-memory preference store unless it installs
// its own, so no test ever reads, writes or clears the player's real store in the user's
// data folder.
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/FilePrefStore.h"
#include "platform/store/PlayerPrefs.h"

namespace {

class MemoryStoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_Scope = std::make_unique<engine::ScopedPrefStore>(); }
    void TearDown() override { m_Scope.reset(); }

private:
    std::unique_ptr<engine::ScopedPrefStore> m_Scope;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new MemoryStoreEnvironment);

}  // namespace

TEST(SecureTestStore, ProgramRunsOverAMemoryStore) {
    EXPECT_NE(kEnvironment, nullptr);
    EXPECT_EQ(dynamic_cast<engine::FilePrefStore*>(&engine::PlayerPrefs::Store()), nullptr);
}
