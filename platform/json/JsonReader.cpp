/*
 * Holds the parts of the reader that need no template: the error path and the 64-bit integer
 * reads, whose results the header narrows to the field's own type. A fault starts as a ReadError
 * without a path. Each enclosing level catches it, calls Prefix and rethrows, so the path grows
 * from the inside out.
 */
#include "platform/json/JsonReader.h"

namespace engine::json {

void ReadError::Prefix(std::string_view segment) {
    if (m_Path.empty()) {
        // For a fault in panels[3].type the calls bring "type", then "[3]", then "panels", giving
        // "type", "[3].type" and "panels[3].type". An index attaches to the name before it without
        // a dot.
        m_Path = std::string(segment);
    } else if (m_Path.front() == '[') {
        m_Path = std::string(segment) + m_Path;
    } else {
        m_Path = std::string(segment) + "." + m_Path;
    }
    // what() returns a pointer into this string, so it is rebuilt whenever the path changes.
    m_Message = Message();
}

namespace detail {

std::string KindName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a fraction";
        default: return "an unsupported value";
    }
}

void Expected(const char* what, const nlohmann::json& j) {
    throw ReadError(std::string("expected ") + what + ", found " + KindName(j));
}

namespace {
double IntegralFraction(const nlohmann::json& j) {
    const double d = j.get<double>();
    // 3.0 passes and 2.5 does not. Infinity equals its own truncation, so it needs the separate
    // finite check.
    if (!std::isfinite(d) || d != std::trunc(d)) throw ReadError("expected an integer, found a fraction");
    return d;
}
}  // namespace

std::int64_t ReadInt64(const nlohmann::json& j) {
    // Tested first because is_number_integer is also true for unsigned values, and a large one
    // would wrap to a negative number there.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(v)) throw ReadError("number " + std::to_string(v) + " out of range");
        return static_cast<std::int64_t>(v);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_float()) {
        const double d = IntegralFraction(j);
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) throw ReadError("number out of range");
        return static_cast<std::int64_t>(d);
    }
    // Expected always throws, so no return follows.
    Expected("an integer", j);
}

std::uint64_t ReadUInt64(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>();
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < 0) throw ReadError("number " + std::to_string(v) + " out of range");
        return static_cast<std::uint64_t>(v);
    }
    if (j.is_number_float()) {
        const double d = IntegralFraction(j);
        // Checked before the cast, since converting a double that does not fit is undefined. The
        // bound is 2^64, itself excluded.
        if (d < 0 || d >= 18446744073709551616.0) throw ReadError("number out of range");
        return static_cast<std::uint64_t>(d);
    }
    Expected("an integer", j);
}

}  // namespace detail

}  // namespace engine::json
