/*
 * Turns table text into typed fields: SplitTableLines cuts the text into lines, a TableRowReader
 * cuts one line at its bars, and Int and Text take the fields in order through Next. The first
 * failure is kept in m_Error and makes later reads fail, so callers can chain reads and report one
 * reason. Lines and fields are views into the caller's text, which must outlive them.
 */
#include "storage/TableRowReader.h"

#include <charconv>
#include <limits>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Quote(std::string_view field) {
    constexpr std::size_t kShown = 40;
    std::string text(field.substr(0, kShown));
    if (field.size() > kShown) text += "...";
    return "\"" + text + "\"";
}
}  // namespace

bool ParseTableInt(std::string_view field, std::int32_t& out) {
    while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a plus is dropped first; a lone "+" or a blank
    // field is then empty and fails.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty()) return false;
    std::int64_t value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // A partial match such as "12a" stops before the end and is refused.
    if (ec != std::errc() || ptr != end) return false;
    // 3000000000 fits the 64-bit value but not out, which stays unchanged on failure.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

std::vector<std::string_view> SplitTableLines(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    std::vector<std::string_view> lines;
    while (true) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;  // an empty line (or the end of the text) ends the table
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// "5||7" gives three fields, the middle one empty; a bar at the end adds an empty last field.
TableRowReader::TableRowReader(std::string_view line) {
    while (true) {
        const auto bar = line.find('|');
        m_Fields.push_back(line.substr(0, bar));
        if (bar == std::string_view::npos) break;
        line.remove_prefix(bar + 1);
    }
}

bool TableRowReader::Next(std::string_view& field) {
    if (!m_Error.empty()) return false;
    if (m_Next >= m_Fields.size()) {
        m_Error = "column " + std::to_string(m_Next + 1) + " is missing (the row has " +
                  std::to_string(m_Fields.size()) + ")";
        return false;
    }
    field = m_Fields[m_Next++];
    return true;
}

bool TableRowReader::Int(std::int32_t& out) {
    std::string_view field;
    if (!Next(field)) return false;
    if (!ParseTableInt(field, out)) {
        // Next has already moved m_Next on, so here it is the 1-based column number.
        m_Error = "column " + std::to_string(m_Next) + " " + Quote(field) + " is not a whole number";
        return false;
    }
    return true;
}

bool TableRowReader::Text(std::string& out) {
    std::string_view field;
    if (!Next(field)) return false;
    out.assign(field);
    return true;
}

bool TableRowReader::Fail(std::string reason) {
    if (m_Error.empty()) m_Error = std::move(reason);
    return false;
}
