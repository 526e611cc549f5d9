// Event: a list of run-time listeners that a component raises (a scroll view's glide and
// stop notifications, the recycled rows' fill request, a spring's arrival). Listeners are
// added and removed by the id Add returns; raising calls every listener of a copy of the
// list, so a listener may add or remove listeners, itself included.
//
//   int id = scrollView->onStoppedMoving.Add([this] { OnStopMove(); });
//   scrollView->onStoppedMoving.Remove(id);
//
// Subscriptions are not configuration: copying an event (Instantiate copies components)
// gives an event without listeners, so a clone never calls into its template's listeners.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Returns the listener's id (never 0); an empty function is not added and gives 0.
    int Add(Listener fn) {
        if (!fn) return 0;
        const int id = m_Next++;
        m_Listeners.emplace_back(id, std::move(fn));
        return id;
    }
    void Remove(int id) {
        for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it) {
            if (it->first == id) {
                m_Listeners.erase(it);
                return;
            }
        }
    }
    void Clear() { m_Listeners.clear(); }
    bool empty() const { return m_Listeners.empty(); }
    std::size_t size() const { return m_Listeners.size(); }

    void Invoke(Args... args) const {
        if (m_Listeners.empty()) return;
        const auto copy = m_Listeners;
        for (const auto& [id, fn] : copy) fn(args...);
    }

private:
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_Next = 1;
};

}  // namespace engine
