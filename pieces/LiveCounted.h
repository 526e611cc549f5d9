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

protected:
    void OnEnable() override {
        (void)s_Reset;
        Base::OnEnable();
        ++m_Count;
    }
    void OnDisable() override {
        Base::OnDisable();
        --m_Count;
    }

private:
    static inline const int s_Reset = engine::StaticResets::Register(typeid(Kind).name(), [] { m_Count = 0; });
};
