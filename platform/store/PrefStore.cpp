#include "platform/store/PrefStore.h"

#include "platform/core/StaticResets.h"

namespace engine {

namespace {
const int kPrefStoreReset = StaticResets::Register("PrefStore", [] { PrefStore::ResetStatics(); });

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
    if (m_Unsaved) Changed();
    return !m_Unsaved;
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values) keys.push_back(entry.first);
    return keys;
}

void PrefStore::Changed() {
    (void)kPrefStoreReset;
    m_Unsaved = !Commit();
    if (s_WriteListener) s_WriteListener(!m_Unsaved);
}

void PrefStore::SetWriteListener(WriteListener listener) { s_WriteListener = std::move(listener); }

void PrefStore::ResetStatics() { s_WriteListener = nullptr; }

}  // namespace engine
