// EnabledList<T>: the components of one kind that are enabled on active objects, kept by
// the components themselves (added in OnEnable, removed in OnDisable), so per-frame work
// (drawing, hit tests) does not search the whole world.
#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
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
    // An item is in the list at most once (its OnEnable adds it, its OnDisable removes it).
    void Remove(T* item) {
        if (m_Sorted) {
            // In id order: the item is where its id falls.
            const auto it = std::lower_bound(m_Items.begin(), m_Items.end(), item->GetInstanceID(),
                                             [](const T* a, std::uint64_t id) { return a->GetInstanceID() < id; });
            if (it != m_Items.end() && *it == item) {
                Erase(it);
                return;
            }
        }
        // Otherwise from the back: what leaves soonest is mostly what came last (pooled
        // effects and pieces taken and given back).
        const auto back = std::find(m_Items.rbegin(), m_Items.rend(), item);
        if (back != m_Items.rend()) Erase(std::next(back).base());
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
    void Erase(typename std::vector<T*>::iterator it) {
        m_Items.erase(it);
        ++m_Version;
    }

    mutable std::vector<T*> m_Items;
    mutable bool m_Sorted = true;
    std::uint64_t m_Version = 0;
};

}  // namespace engine
