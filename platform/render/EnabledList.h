// EnabledList<T>: the components of one kind that are enabled on active objects, kept by
// the components themselves (added in OnEnable, removed in OnDisable), so per-frame work
// (drawing, hit tests) does not search the whole world.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    void Add(T* item) {
        // Mostly new components, which come last in creation order anyway.
        if (!m_Items.empty() && item->GetInstanceID() < m_Items.back()->GetInstanceID()) m_Sorted = false;
        m_Items.push_back(item);
        ++m_Version;
    }
    void Remove(T* item) {
        auto it = std::find(m_Items.begin(), m_Items.end(), item);
        if (it != m_Items.end()) {
            m_Items.erase(it);
            ++m_Version;
        }
    }
    // Changes whenever an item joins or leaves, so a list derived from this one can tell
    // that it is stale.
    std::uint64_t version() const { return m_Version; }
    // A copy in creation order (instance ids grow with creation); the list itself is sorted
    // again only after an older component came back.
    std::vector<T*> InCreationOrder() const { return View(); }
    // The list itself in creation order, for a look-up that neither keeps it nor changes
    // what is enabled while it reads.
    const std::vector<T*>& View() const {
        if (!m_Sorted) {
            std::sort(m_Items.begin(), m_Items.end(),
                      [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
            m_Sorted = true;
        }
        return m_Items;
    }

private:
    mutable std::vector<T*> m_Items;
    mutable bool m_Sorted = true;
    std::uint64_t m_Version = 0;
};

}  // namespace engine
