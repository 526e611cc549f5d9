// Stepping an enumeration value to its neighbour in ascending value order, wrapping at both
// ends: the conveyer belt's directions on the board and in the level editor.
//
//   Extensions::Next(ConveyerBeltDir::Bottom)   // Left
//   Extensions::Before(ConveyerBeltDir::Left)   // Bottom
//
// The enumeration needs a value table (platform/json/EnumNames.h); a type without one does
// not compile. A value that is not among the named ones counts as standing before the
// first, so Next gives the first value and Before the last.
#pragma once
#include "platform/json/EnumNames.h"

namespace Extensions {

template <engine::NamedEnum T>
T Next(T src) {
    const auto values = engine::EnumEntriesByValue<T>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].value == src) return values[i + 1 < values.size() ? i + 1 : 0].value;
    }
    return values.front().value;
}

template <engine::NamedEnum T>
T Before(T src) {
    const auto values = engine::EnumEntriesByValue<T>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].value == src) return values[i > 0 ? i - 1 : values.size() - 1].value;
    }
    return values.back().value;
}

}  // namespace Extensions
