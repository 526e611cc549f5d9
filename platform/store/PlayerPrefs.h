// The current preference store of the running game. Game code reaches the platform store
// only through here (through SecurityPlayerPrefs for everything the player keeps).
//
// Until a store is installed, the first use opens the file store "prefs.dat" in the user's
// data folder (UserData::Folder). Tests install their own store, in memory or in a temporary
// folder, with ScopedPrefStore, which puts the previous one back when it ends.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/store/PrefStore.h"

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.dat";

    static PrefStore& Store();
    // Makes `store` current and returns the one it replaces (empty when none was open yet).
    static std::shared_ptr<PrefStore> Install(std::shared_ptr<PrefStore> store);
    // Opens (or re-opens) the file store in the user's data folder and makes it current.
    static PrefStore& OpenUserStore();
    static std::filesystem::path UserStoreFile();
};

// Installs a store for the lifetime of the object; a memory store when none is given.
class ScopedPrefStore {
public:
    explicit ScopedPrefStore(std::shared_ptr<PrefStore> store = std::make_shared<MemoryPrefStore>());
    ~ScopedPrefStore();
    ScopedPrefStore(const ScopedPrefStore&) = delete;
    ScopedPrefStore& operator=(const ScopedPrefStore&) = delete;

    PrefStore& Store() { return *m_Store; }

private:
    std::shared_ptr<PrefStore> m_Store;
    std::shared_ptr<PrefStore> m_Previous;
};

}  // namespace engine
