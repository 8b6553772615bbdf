#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

/// A comma-separated table whose first row names the columns. Rows end at a carriage return, so in a CR LF file each
/// row after the first begins with a line feed, which the reads skip as white space.
class CSVFile {
public:
    enum class Mode { closed, read, write };

    /// False for a missing or empty file. Writing needs the file too: it keeps the header and drops the rows.
    bool Open(Mode mode, std::string_view path);
    std::optional<size_t> FindField(std::string_view name) const;

    bool CSVReadNextRow();
    /// False, with `out` untouched, when the row has no such cell. A number is read as far as it is one and held to
    /// its type's range; a text is the cell's first word. A blank cell changes nothing.
    bool CSVRead(std::string_view name, int32_t& out) const;
    bool CSVRead(std::string_view name, int16_t& out) const;
    bool CSVRead(std::string_view name, std::string& out) const;

    /// Sets a cell of the row to be written next.
    bool CSVWrite(std::string_view name, std::string cell);
    /// Writes the row and blanks it.
    bool CSVWriteNextRow();

    /// Splits one row into cells; an empty last cell is dropped.
    static std::vector<std::string> RowParse(std::string_view line);

private:
    std::optional<std::string_view> nextLine();
    template <class T>
    bool extract(std::string_view name, T& out) const;

    Mode mode_ = Mode::closed;
    std::string input_;
    size_t position_ = 0;
    std::ofstream output_;
    std::vector<std::string> header_;
    std::vector<std::string> row_;
};

}  // namespace nimbo
