// The field list of a plain record: the one place that names a record's JSON members.
// The JSON writer and the JSON reader both walk it, so a member's name, its order in the
// written text and the field it fills cannot drift apart.
//
// A record lists its serialised fields in declaration order (fields that are never
// serialised are simply not listed):
//
//     struct MissionInfo {
//         MissionType type = MissionType::OrderN;
//         MissionKind kind = MissionKind::None;
//         std::int32_t count = 0;
//         static constexpr auto JsonFields() {
//             return std::make_tuple(ENGINE_JSON_FIELD(MissionInfo, type),
//                                    ENGINE_JSON_FIELD(MissionInfo, kind),
//                                    ENGINE_JSON_FIELD(MissionInfo, count));
//         }
//     };
//
// Supported field types: bool, integers, std::string, named enumerations (EnumNames.h),
// records, std::vector, std::array (read back only with exactly its length),
// std::optional (none = null, left out when written) and std::map with text keys
// (written as an object).
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine::json {

template <class C, class M>
struct Field {
    std::string_view name;
    M C::*member;
};

template <class T>
concept Record = requires { T::JsonFields(); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

// Written as an object or an array (pretty form puts it on its own line after a member name).
template <class T>
constexpr bool IsStructured() {
    if constexpr (IsOptional<T>::value) {
        return IsStructured<typename T::value_type>();
    } else {
        return Record<T> || IsVector<T>::value || IsStdArray<T>::value || IsTextMap<T>::value;
    }
}

// Calls fn(field) for every listed field of the record type, in order.
template <Record T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, T::JsonFields());
}

}  // namespace engine::json

// One entry of a field list: the member's own name is its JSON name.
#define ENGINE_JSON_FIELD(Class, member) \
    ::engine::json::Field<Class, decltype(Class::member)> { #member, &Class::member }
