// A kind-wide live count for piece and panel kinds whose spawning rules or steps read how
// many of them are on the board: m_Count rises when one of the kind's objects is enabled
// (taken from the pool) and falls when it is disabled (handed back). Templates are kept
// inactive, so they never count. The count is reset with every static reset.
//
//   class SpiralItem : public LiveCounted<SpiralItem> { ... };   // SpiralItem::m_Count
#pragma once
#include <typeinfo>

#include "pieces/Item.h"
#include "platform/core/StaticResets.h"

template <class Kind, class Base = Item>
class LiveCounted : public Base {
public:
    static inline int m_Count = 0;
    static void ResetStatics() { m_Count = 0; }

    void ExcludeFromLiveCount() override {
        Base::ExcludeFromLiveCount();
        if (!m_Counted) return;
        m_Counted = false;
        --m_Count;
    }

protected:
    LiveCounted() = default;
    // A copy counts from its own enable on.
    LiveCounted(const LiveCounted& other) : Base(other) {}

    void OnEnable() override {
        (void)s_Reset;
        Base::OnEnable();
        ++m_Count;
        m_Counted = true;
    }
    void OnDisable() override {
        Base::OnDisable();
        if (m_Counted) --m_Count;
        m_Counted = false;
    }

private:
    // This object is in m_Count (enabled and not excluded).
    bool m_Counted = false;
    static inline const int s_Reset = engine::StaticResets::Register(typeid(Kind).name(), [] { m_Count = 0; });
};
