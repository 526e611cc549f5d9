/*
 * Turns UTF-8 text into a quoted, pure ASCII JSON string appended to the caller's buffer.
 * AppendQuoted sorts bytes into printable ASCII, other ASCII and 0x80 upwards; the last go through
 * NextCodePoint and are written by AppendU. NextCodePoint moves the index on by at least one on
 * every path, so the loop ends on any input.
 */
#include "platform/json/JsonWriter.h"

namespace engine::json {

namespace {

void AppendU(std::string& out, std::uint32_t unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    out += kHex[(unit >> 12) & 0xF];
    out += kHex[(unit >> 8) & 0xF];
    out += kHex[(unit >> 4) & 0xF];
    out += kHex[unit & 0xF];
}

// Decodes one UTF-8 sequence at s[i]; returns its code point and advances i. A byte that
// does not start a well-formed sequence gives U+FFFD and advances by one.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int length = 0;
    std::uint32_t cp = 0;
    std::uint32_t min = 0;
    // 0xC0, 0xC1 and 0xF5 upwards cannot start well-formed UTF-8 and fall to the last branch. min
    // is the smallest code point that needs the given length.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, cp = b0 & 0x1Fu, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, cp = b0 & 0x0Fu, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, cp = b0 & 0x07u, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte alone, so the byte that broke the sequence is read afresh as a
            // possible start.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Refuses overlong forms, values past U+10FFFF and surrogates: E0 80 80 decodes to 0, below
    // its min of 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

void Writer::AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u <= 0x7E) {
            if (c == '"') {
                out += "\\\"";
            } else if (c == '\\') {
                out += "\\\\";
            } else {
                out += c;
            }
            ++i;
            continue;
        }
        if (u < 0x80) {
            switch (c) {
                case '\b': out += "\\b"; break;
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\f': out += "\\f"; break;
                case '\r': out += "\\r"; break;
                default: AppendU(out, u); break;
            }
            ++i;
            continue;
        }
        const std::uint32_t cp = NextCodePoint(s, i);
        if (cp >= 0x10000) {
            const std::uint32_t v = cp - 0x10000;
            AppendU(out, 0xD800 + (v >> 10));
            AppendU(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendU(out, cp);
        }
    }
    out += '"';
}

}  // namespace engine::json
