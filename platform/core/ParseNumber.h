// Range-checked parsing of whole numbers from outside text (command lines, move lists, tool
// inputs): the whole text must be one decimal integer (an optional '-', then digits; no
// spaces, no '+', no fraction) within [min, max], else none. A value too large for any
// integer type is none as well, never a wrapped or clamped number.
#pragma once
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

template <std::integral T>
std::optional<T> ParseNumber(std::string_view text, T min = std::numeric_limits<T>::min(),
                             T max = std::numeric_limits<T>::max()) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace engine
