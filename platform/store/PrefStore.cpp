#include "platform/store/PrefStore.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/InputEvents.h"
#include "platform/core/StaticResets.h"

namespace engine {

namespace {
const int kPrefStoreReset = StaticResets::Register("PrefStore", [] { PrefStore::ResetStatics(); });

// Stores with changes waiting for the end of the frame. Never destroyed: stores come and go
// from anywhere, the engine's hooks outlive them.
std::vector<PrefStore*>& Pending() {
    static auto* pending = new std::vector<PrefStore*>();
    return *pending;
}

// The end of every frame writes what the frame changed; so does the frame in which the
// application is paused, right after its input phase (the pause handlers have run). The
// hooks stay registered for the whole process.
void InstallFrameWrites() {
    static const bool installed = [] {
        Engine::AddPhaseHook(FramePhase::SceneLoad, [] { PrefStore::SaveAllPending(); });
        Engine::AddPhaseHook(FramePhase::Input, [] {
            static bool wasPaused = false;
            const bool paused = InputEvents::paused();
            if (paused && !wasPaused) PrefStore::SaveAllPending();
            wasPaused = paused;
        });
        return true;
    }();
    (void)installed;
}

// The value at key when it holds a T, else the default.
template <class T>
T Typed(const std::map<std::string, PrefStore::Value>& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}
}  // namespace

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Typed(m_Values, key, defaultValue);
}

std::int64_t PrefStore::GetInt(const std::string& key, std::int64_t defaultValue) const {
    return Typed(m_Values, key, defaultValue);
}

double PrefStore::GetFloat(const std::string& key, double defaultValue) const { return Typed(m_Values, key, defaultValue); }

void PrefStore::Put(const std::string& key, Value value) {
    auto it = m_Values.find(key);
    if (it != m_Values.end() && it->second == value) {
        if (m_Unsaved) Changed();
        return;
    }
    m_Values[key] = std::move(value);
    Changed();
}

void PrefStore::DeleteKey(const std::string& key) {
    if (m_Values.erase(key) > 0 || m_Unsaved) Changed();
}

void PrefStore::DeleteAll() {
    if (!m_Values.empty() || m_Unsaved) {
        m_Values.clear();
        Changed();
    }
}

bool PrefStore::Save() {
    if (m_Unsaved) Write();
    return !m_Unsaved;
}

PrefStore::~PrefStore() {
    if (!m_Queued) return;
    auto& pending = Pending();
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

void PrefStore::SaveAllPending() {
    // A copy: a write may log, and logging may touch a store.
    const std::vector<PrefStore*> stores = std::exchange(Pending(), {});
    for (PrefStore* store : stores) {
        store->m_Queued = false;
        store->Save();
    }
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values) keys.push_back(entry.first);
    return keys;
}

void PrefStore::Changed() {
    (void)kPrefStoreReset;
    m_Unsaved = true;
    if (!Engine::inFrame()) {
        Write();
        return;
    }
    InstallFrameWrites();
    if (!m_Queued) {
        m_Queued = true;
        Pending().push_back(this);
    }
}

bool PrefStore::Write() {
    m_Unsaved = !Commit();
    if (s_WriteListener) s_WriteListener(!m_Unsaved);
    return !m_Unsaved;
}

void PrefStore::SetWriteListener(WriteListener listener) { s_WriteListener = std::move(listener); }

void PrefStore::ResetStatics() { s_WriteListener = nullptr; }

}  // namespace engine
