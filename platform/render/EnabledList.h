// EnabledList<T>: the components of one kind that are enabled on active objects, kept by
// the components themselves (added in OnEnable, removed in OnDisable), so per-frame work
// (drawing, hit tests) does not search the whole world.
#pragma once
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    void Add(T* item) { m_Items.push_back(item); }
    void Remove(T* item) {
        auto it = std::find(m_Items.begin(), m_Items.end(), item);
        if (it != m_Items.end()) m_Items.erase(it);
    }
    // A copy in creation order (instance ids grow with creation).
    std::vector<T*> InCreationOrder() const {
        std::vector<T*> out = m_Items;
        std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        return out;
    }

private:
    std::vector<T*> m_Items;
};

}  // namespace engine
