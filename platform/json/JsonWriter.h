// Our JSON writer. It produces the exact text formats of the game's files: stage, world,
// mystery and tree files and the per-stage records in the pretty form, the whole-save JSON
// in the compact form.
//
// Text rules:
// - A record's members are its listed fields in order, named as listed. A member whose
//   value is none (std::optional) or an empty string is left out; everything else is
//   written, zeros and false included.
// - Enumerations by value name in quotes (a value without a name as its number), integers
//   in decimal, booleans as true and false.
// - Strings are quoted with the escapes \" \\ \b \t \n \f \r; any other character below
//   U+0020 or above U+007E becomes \u and four upper-case hexadecimal digits (a character
//   beyond the basic plane as its two UTF-16 halves; a byte that is not UTF-8 as \uFFFD).
// - Text-keyed maps are objects whose member names are the keys; every entry is written.
// - Pretty: one tab per depth and the given line end. "{" then per member: "," after the
//   previous one, a line break at the inner depth, the quoted name, ":", one space, the
//   value; after the last member a line break at the object's own depth and "}". Arrays
//   alike with bare elements. Empty objects and arrays stay "{}" and "[]". A member whose
//   value is an object or an array gets a line break with one more tab between the space
//   and the bracket. The root record stands at depth 0.
// - Compact: the same text without line breaks, indentation or spaces.
#pragma once
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/EnumNames.h"
#include "platform/json/Fields.h"

namespace engine::json {

enum class Layout { Pretty, Compact };

class Writer {
public:
    explicit Writer(Layout layout = Layout::Pretty, std::string_view lineEnd = "\r\n")
        : m_Layout(layout), m_LineEnd(lineEnd) {}

    // Appends value as if it stood at the given depth (its own bracket's indentation).
    template <class T>
    void Write(const T& value, int depth = 0) {
        Value(value, depth);
    }

    const std::string& Text() const { return m_Out; }
    std::string Take() { return std::move(m_Out); }

    // Appends s as a quoted JSON string with the escapes above.
    static void AppendQuoted(std::string& out, std::string_view s);

private:
    template <class T>
    static bool Omitted(const T& value) {
        if constexpr (IsOptional<T>::value) {
            return !value.has_value() || Omitted(*value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.empty();
        } else {
            return false;
        }
    }

    void Break(int depth) {
        if (m_Layout == Layout::Compact) return;
        m_Out += m_LineEnd;
        m_Out.append(static_cast<std::size_t>(depth), '\t');
    }

    void Name(std::string_view name, bool structured, int depth) {
        AppendQuoted(m_Out, name);
        m_Out += ':';
        if (m_Layout == Layout::Pretty) m_Out += ' ';
        if (structured) Break(depth);
    }

    template <class I>
    void Integer(I value) {
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        m_Out.append(buf, res.ptr);
    }

    // A member of an object at `depth`: its value's depth.
    template <class M>
    void Member(std::string_view name, const M& value, int depth) {
        constexpr bool structured = IsStructured<M>();
        Name(name, structured, depth + 2);
        Value(value, structured ? depth + 2 : depth + 1);
    }

    template <class T>
    void Value(const T& value, int depth) {
        if constexpr (IsOptional<T>::value) {
            if (value.has_value()) {
                Value(*value, depth);
            } else {
                m_Out += "null";
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            m_Out += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            Integer(value);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "enumeration without a value-name table");
            auto name = EnumName(value);
            if (name.empty()) {
                Integer(static_cast<std::underlying_type_t<T>>(value));
            } else {
                AppendQuoted(m_Out, name);
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            AppendQuoted(m_Out, std::string_view(value));
        } else if constexpr (Record<T>) {
            m_Out += '{';
            bool any = false;
            ForEachField<T>([&](const auto& field) {
                const auto& member = value.*(field.member);
                if (Omitted(member)) return;
                if (any) m_Out += ',';
                any = true;
                Break(depth + 1);
                Member(field.name, member, depth);
            });
            if (any) Break(depth);
            m_Out += '}';
        } else if constexpr (IsTextMap<T>::value) {
            m_Out += '{';
            bool any = false;
            for (const auto& [key, member] : value) {
                if (any) m_Out += ',';
                any = true;
                Break(depth + 1);
                Member(key, member, depth);
            }
            if (any) Break(depth);
            m_Out += '}';
        } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
            m_Out += '[';
            bool any = false;
            for (const auto& element : value) {
                if (any) m_Out += ',';
                any = true;
                Break(depth + 1);
                Value(element, depth + 1);
            }
            if (any) Break(depth);
            m_Out += ']';
        } else {
            static_assert(!sizeof(T*), "type not supported by the JSON writer");
        }
    }

    Layout m_Layout;
    std::string_view m_LineEnd;
    std::string m_Out;
};

// The whole JSON text of a value: pretty (files) or compact (the whole-save JSON).
template <class T>
std::string ToJson(const T& value, Layout layout = Layout::Pretty, std::string_view lineEnd = "\r\n") {
    Writer writer(layout, lineEnd);
    writer.Write(value);
    return writer.Take();
}

// A quoted JSON string with the writer's escapes.
inline std::string Quote(std::string_view s) {
    std::string out;
    Writer::AppendQuoted(out, s);
    return out;
}

}  // namespace engine::json
