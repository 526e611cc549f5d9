// Every value of an enumeration with a value table (platform/json/EnumNames.h), in
// ascending value order.
#pragma once
#include <vector>

#include "platform/json/EnumNames.h"

namespace EnumUtil {

template <engine::NamedEnum T>
std::vector<T> GetValues() {
    std::vector<T> out;
    for (const auto& e : engine::EnumEntriesByValue<T>()) out.push_back(e.value);
    return out;
}

}  // namespace EnumUtil
