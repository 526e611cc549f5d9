// Value-name tables of enumerations: records are written and read with enumerations by
// value name ("Default_Full", "U"), and a few game operations walk an enumeration's values
// in declaration order or in numeric order.
//
// An enumeration gets its table from one list of (name, value) pairs, written once:
//
//     #define GAME_COLORTYPE(X) X(None, 0) X(RED, 1) X(YELLOW, 2)
//     ENGINE_NAMED_ENUM(ColorType, std::int32_t, GAME_COLORTYPE)
//
// which declares `enum class ColorType : std::int32_t { None = 0, RED = 1, YELLOW = 2 };`
// and specialises engine::EnumInfo<ColorType>. ENGINE_ENUM_NAMES adds a table to an
// enumeration declared elsewhere. Both are used at global namespace scope.
#pragma once
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised per enumeration: TypeName and Entries (declaration order).
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::TypeName;
    EnumInfo<E>::Entries;
};

// Every value in declaration order.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return std::span<const EnumEntry<E>>(EnumInfo<E>::Entries);
}

// The value's name; empty when the value has no name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// The value of a name (exact, case-sensitive), or none.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// Every value sorted by numeric value, negative values first; equal values keep their
// declaration order.
template <NamedEnum E>
std::vector<EnumEntry<E>> EnumEntriesByValue() {
    auto entries = EnumEntries<E>();
    std::vector<EnumEntry<E>> sorted(entries.begin(), entries.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const EnumEntry<E>& a, const EnumEntry<E>& b) {
        return static_cast<std::underlying_type_t<E>>(a.value) < static_cast<std::underlying_type_t<E>>(b.value);
    });
    return sorted;
}

}  // namespace engine

#define ENGINE_ENUM_MEMBER(name, value) name = (value),
#define ENGINE_ENUM_ENTRY(name, value) {Enum::name, #name},

#define ENGINE_ENUM_NAMES(Type, LIST)                                                  \
    namespace engine {                                                                  \
    template <>                                                                         \
    struct EnumInfo<Type> {                                                             \
        using Enum = Type;                                                              \
        static constexpr std::string_view TypeName = #Type;                             \
        static constexpr EnumEntry<Type> Entries[] = {LIST(ENGINE_ENUM_ENTRY)};         \
    };                                                                                  \
    }

#define ENGINE_NAMED_ENUM(Type, Underlying, LIST)  \
    enum class Type : Underlying { LIST(ENGINE_ENUM_MEMBER) }; \
    ENGINE_ENUM_NAMES(Type, LIST)
