// Reads records from JSON text (parsed with nlohmann-json) through their field lists:
// - members are matched to fields by exact name; members the record does not list are
//   skipped; a field whose member is missing or null keeps the value it had (a freshly
//   constructed record keeps its constructor's defaults);
// - enumerations are read from value names (or from their numbers);
// - a fixed-length array (std::array) takes exactly its length of entries, anything else
//   is an error; lists and maps are replaced whole.
// A text that does not parse, nests deeper than MaxJsonDepth, or holds a member of the wrong
// kind fails the read with a message that names the member ("panels[3].listinfo[0].paneltype:
// unknown PanelType value ...").
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/JsonText.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Fields.h"

namespace engine::json {

class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& detail) : std::runtime_error(detail), m_Detail(detail) {}

    // Puts the member or element that held the fault in front of the path.
    void Prefix(std::string_view segment);
    const std::string& Path() const { return m_Path; }
    const std::string& Detail() const { return m_Detail; }
    // "path: detail", or the detail alone at the root.
    std::string Message() const { return m_Path.empty() ? m_Detail : m_Path + ": " + m_Detail; }
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Detail;
    std::string m_Path;
    std::string m_Message = m_Detail;
};

namespace detail {
std::string KindName(const nlohmann::json& j);
[[noreturn]] void Expected(const char* what, const nlohmann::json& j);
std::int64_t ReadInt64(const nlohmann::json& j);
std::uint64_t ReadUInt64(const nlohmann::json& j);
}  // namespace detail

template <class T>
void Read(const nlohmann::json& j, T& out);

namespace detail {

template <class T>
void ReadElement(const nlohmann::json& j, T& out, std::size_t index) {
    try {
        out = T{};
        if (!j.is_null()) Read(j, out);
    } catch (ReadError& e) {
        e.Prefix("[" + std::to_string(index) + "]");
        throw;
    }
}

}  // namespace detail

template <class T>
void Read(const nlohmann::json& j, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!out.has_value()) out.emplace();
        Read(j, *out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) detail::Expected("true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t v = detail::ReadInt64(j);
            if (!std::in_range<T>(v)) throw ReadError("number " + std::to_string(v) + " out of range");
            out = static_cast<T>(v);
        } else {
            const std::uint64_t v = detail::ReadUInt64(j);
            if (!std::in_range<T>(v)) throw ReadError("number " + std::to_string(v) + " out of range");
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "enumeration without a value-name table");
        using U = std::underlying_type_t<T>;
        if (j.is_string()) {
            const auto& name = j.get_ref<const std::string&>();
            auto value = EnumParse<T>(name);
            if (!value) {
                throw ReadError("unknown " + std::string(EnumInfo<T>::TypeName) + " value \"" + name + "\"");
            }
            out = *value;
        } else if (j.is_number()) {
            const std::int64_t v = detail::ReadInt64(j);
            if (!std::in_range<U>(v)) throw ReadError("number " + std::to_string(v) + " out of range");
            out = static_cast<T>(v);
        } else {
            detail::Expected("an enumeration name", j);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) detail::Expected("a string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (Record<T>) {
        if (!j.is_object()) detail::Expected("an object", j);
        ForEachField<T>([&](const auto& field) {
            auto it = j.find(field.name);
            if (it == j.end() || it->is_null()) return;
            try {
                Read(*it, out.*(field.member));
            } catch (ReadError& e) {
                e.Prefix(field.name);
                throw;
            }
        });
    } else if constexpr (IsTextMap<T>::value) {
        if (!j.is_object()) detail::Expected("an object", j);
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type value{};
            try {
                if (!it->is_null()) Read(*it, value);
            } catch (ReadError& e) {
                e.Prefix(it.key());
                throw;
            }
            out.insert_or_assign(it.key(), std::move(value));
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) detail::Expected("an array", j);
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) detail::ReadElement(j[i], out[i], i);
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) detail::Expected("an array", j);
        if (j.size() != out.size()) {
            throw ReadError("has " + std::to_string(j.size()) + " entries, expected " + std::to_string(out.size()));
        }
        for (std::size_t i = 0; i < out.size(); ++i) detail::ReadElement(j[i], out[i], i);
    } else {
        static_assert(!sizeof(T*), "type not supported by the JSON reader");
    }
}

// Parses text and reads a T from it (a fresh T, so missing members keep their defaults).
// On failure gives none and, when asked, the reason.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
    if (std::string fault = JsonNestingFault(text); !fault.empty()) {
        if (error) *error = std::move(fault);
        return std::nullopt;
    }
    try {
        const auto j = nlohmann::json::parse(text.begin(), text.end());
        std::optional<T> out(std::in_place);
        Read(j, *out);
        return out;
    } catch (const ReadError& e) {
        if (error) *error = e.Message();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

}  // namespace engine::json
