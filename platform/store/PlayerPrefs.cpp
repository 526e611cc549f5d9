/*
 * Keeps one shared pointer to the current store, opens the user's file store on first use if it is
 * empty, and lets a scope object swap another in and later restore the previous one.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/store/FilePrefStore.h"
#include "platform/store/UserData.h"

namespace engine {

namespace {
std::shared_ptr<PrefStore>& Current() {
    static std::shared_ptr<PrefStore> current;
    return current;
}
}  // namespace

PrefStore& PlayerPrefs::Store() {
    if (!Current()) return OpenUserStore();
    return *Current();
}

std::shared_ptr<PrefStore> PlayerPrefs::Install(std::shared_ptr<PrefStore> store) {
    auto previous = std::move(Current());
    Current() = std::move(store);
    return previous;
}

PrefStore& PlayerPrefs::OpenUserStore() {
    Current() = std::make_shared<FilePrefStore>(UserStoreFile());
    return *Current();
}

std::filesystem::path PlayerPrefs::UserStoreFile() { return UserData::Folder() / kFileName; }

// Members initialise in declaration order, so m_Store is ready before Install receives it.
ScopedPrefStore::ScopedPrefStore(std::shared_ptr<PrefStore> store)
    : m_Store(store ? std::move(store) : std::make_shared<MemoryPrefStore>()), m_Previous(PlayerPrefs::Install(m_Store)) {}

ScopedPrefStore::~ScopedPrefStore() { PlayerPrefs::Install(std::move(m_Previous)); }

}  // namespace engine
