// The platform preference store: a per-application map from text keys to texts and numbers
// that survives restarts. `PrefStore` holds the values; a subclass decides where they go
// when they are written (`MemoryPrefStore`: nowhere, for tests; `FilePrefStore`: one file in
// the user's data folder, rewritten atomically).
//
// When changes are written: every change made inside an engine frame is kept and all of the
// frame's changes are written together, once, at the end of that frame (after its last
// phase), and at once when the application is paused (after the pause handlers of that
// frame's input phase). A change made outside any frame (start-up, tools, tests between
// frames) is written at once. So a frame that saves 200 stage records writes the store once,
// and a process killed between frames has lost nothing; killed inside a frame, at most that
// frame's changes. Save() writes whatever is waiting at once.
//
// Values are typed: a key holds a text, an integer or a fraction, and a getter of another
// type gives its default. Setting a key to the value it already holds changes nothing.
//
// A write that fails keeps every value in memory; the next change (or Save, or the end of a
// frame with changes) writes the whole content again. The write listener hears the outcome of every write of every store, so the
// layer above can tell the player when their progress is not being saved.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PrefStore {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    virtual ~PrefStore();
    PrefStore() = default;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetString(const std::string& key, const std::string& value) { Put(key, Value(value)); }
    void SetInt(const std::string& key, std::int64_t value) { Put(key, Value(value)); }
    void SetFloat(const std::string& key, double value) { Put(key, Value(value)); }

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const;
    double GetFloat(const std::string& key, double defaultValue = 0.0) const;

    bool HasKey(const std::string& key) const { return m_Values.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes every change not yet written (also retrying a write that failed). True when
    // nothing is left unwritten.
    bool Save();
    // Writes every store that has changes waiting (the end-of-frame and pause step).
    static void SaveAllPending();

    // Whether changes wait to be written: for the end of the frame, or after a failed write
    // for the next one.
    bool Unsaved() const { return m_Unsaved; }
    std::vector<std::string> Keys() const;

    // Called after every write with its outcome (false: it failed); one for all stores.
    using WriteListener = std::function<void(bool written)>;
    static void SetWriteListener(WriteListener listener);
    static void ResetStatics();
    std::size_t Count() const { return m_Values.size(); }
    const std::map<std::string, Value>& Values() const { return m_Values; }

protected:
    // Writes the whole content; true when it is durable. Called once per frame that changed
    // something (see the header comment), by Save(), and at once for a change outside a frame.
    virtual bool Commit() = 0;
    // Replaces the content without committing (used while loading).
    void Assign(std::map<std::string, Value> values) { m_Values = std::move(values); }

private:
    void Put(const std::string& key, Value value);
    void Changed();
    // Commits now and tells the write listener; true when it is durable.
    bool Write();

    std::map<std::string, Value> m_Values;
    bool m_Unsaved = false;
    bool m_Queued = false;  // on the list of stores written at the end of the frame
    static inline WriteListener s_WriteListener;
};

// Keeps its values in memory only: the store for tests and tools.
class MemoryPrefStore final : public PrefStore {
protected:
    bool Commit() override { return true; }
};

}  // namespace engine
