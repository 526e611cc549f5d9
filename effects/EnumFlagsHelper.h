// Bits of a flag enumeration (the change flags of the world map's stage records): set one
// into a flag set, clear one, and test whether any of the given bits is set.
#pragma once
#include <type_traits>

namespace EnumFlagsHelper {

template <class T>
    requires std::is_enum_v<T>
void Set(T& flags, T flag) {
    using U = std::underlying_type_t<T>;
    flags = static_cast<T>(static_cast<U>(flags) | static_cast<U>(flag));
}

template <class T>
    requires std::is_enum_v<T>
void Unset(T& flags, T flag) {
    using U = std::underlying_type_t<T>;
    flags = static_cast<T>(static_cast<U>(flags) & ~static_cast<U>(flag));
}

template <class T>
    requires std::is_enum_v<T>
bool IsSet(T flags, T flag) {
    using U = std::underlying_type_t<T>;
    return (static_cast<U>(flags) & static_cast<U>(flag)) != 0;
}

}  // namespace EnumFlagsHelper
