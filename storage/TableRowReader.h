// Reader of the packaged text tables under "Table/": one row a line, the fields of a row
// separated by "|" and read by position, no header line. The first empty line ends a
// table. Lines may end in LF or CR LF and the text may start with a UTF-8 byte-order mark;
// neither the mark nor a CR reaches a field. A number field is a decimal integer that may
// carry blanks around it; a text field is taken as it stands.
//
// Each row record provides ReadRow(TableRowReader&, Row&) (storage/TableRows.h), which takes
// its columns in order; ReadTable runs it over the lines of a table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TableRowReader {
public:
    explicit TableRowReader(std::string_view line);

    // The next field as a decimal integer, or false (and Error() says why).
    bool Int(std::int32_t& out);
    // The next field as it stands, or false when the row has no more fields.
    bool Text(std::string& out);
    // The next field as the number of an enumeration value.
    template <class E>
    bool Enum(E& out) {
        std::int32_t value = 0;
        if (!Int(value)) return false;
        out = static_cast<E>(value);
        return true;
    }
    // Marks the row as failed for a reason of the caller's own (always returns false).
    bool Fail(std::string reason);

    const std::string& Error() const { return m_Error; }
    std::size_t FieldCount() const { return m_Fields.size(); }

private:
    bool Next(std::string_view& field);

    std::vector<std::string_view> m_Fields;
    std::size_t m_Next = 0;
    std::string m_Error;
};

// Parses a whole field as a decimal integer (leading and trailing blanks allowed).
bool ParseTableInt(std::string_view field, std::int32_t& out);

// The lines of a table up to (not including) its first empty line, each without its CR.
std::vector<std::string_view> SplitTableLines(std::string_view text);

struct TableReadResult {
    std::size_t rows = 0;    // rows appended
    bool ok = true;          // false: the line `failedLine` (0-based) ended the table
    std::size_t failedLine = 0;
    std::string reason;
};

// Appends one row per line of text to rows until the first empty line or the first line
// that does not fill a row; the rows before a failing line stay.
template <class Row, class Fill>
TableReadResult ReadTable(std::string_view text, std::vector<Row>& rows, Fill fill) {
    TableReadResult result;
    const auto lines = SplitTableLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TableRowReader reader(lines[i]);
        Row row{};
        if (!fill(reader, row)) {
            result.ok = false;
            result.failedLine = i;
            result.reason = reader.Error();
            return result;
        }
        rows.push_back(std::move(row));
        ++result.rows;
    }
    return result;
}
