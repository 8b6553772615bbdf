#include "core/util/CSVFile.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/util/Strings.h"
#include "engine/services/Files.h"

namespace nimbo {

namespace {

std::string_view firstWord(std::string_view cell) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    cell.remove_prefix(std::min(cell.find_first_not_of(whiteSpace), cell.size()));
    return cell.substr(0, cell.find_first_of(whiteSpace));
}

void convert(std::string_view word, std::string& out) {
    out = word;
}

template <class Number>
void convert(std::string_view word, Number& out) {
    using Limits = std::numeric_limits<Number>;
    out = static_cast<Number>(std::clamp<int>(leadingInt(word), Limits::min(), Limits::max()));
}

}  // namespace

bool CSVFile::Open(Mode mode, std::string_view path) {
    *this = CSVFile();
    input_ = files().readText(path).value_or("");
    const auto firstLine = nextLine();
    if (!firstLine) return false;
    header_ = RowParse(*firstLine);

    if (mode != Mode::write) {
        mode_ = mode;
        return true;
    }
    output_.open(files().find(path).value_or(std::string(path)), std::ios::binary | std::ios::trunc);
    if (!output_) return false;
    mode_ = mode;
    row_ = header_;
    return CSVWriteNextRow();
}

std::optional<size_t> CSVFile::FindField(std::string_view name) const {
    const auto found = std::ranges::find(header_, name);
    if (mode_ == Mode::closed || found == header_.end()) return std::nullopt;
    return found - header_.begin();
}

std::optional<std::string_view> CSVFile::nextLine() {
    if (position_ >= input_.size()) return std::nullopt;
    const auto rest = std::string_view(input_).substr(position_);
    const auto line = rest.substr(0, rest.find('\r'));
    position_ += line.size() + 1;
    return line;
}

bool CSVFile::CSVReadNextRow() {
    const auto line = mode_ == Mode::read ? nextLine() : std::nullopt;
    if (line) row_ = RowParse(*line);
    return line.has_value();
}

template <class T>
bool CSVFile::extract(std::string_view name, T& out) const {
    const auto column = FindField(name);
    if (mode_ != Mode::read || !column || *column >= row_.size()) return false;
    if (const auto word = firstWord(row_[*column]); !word.empty()) convert(word, out);
    return true;
}

bool CSVFile::CSVRead(std::string_view name, int32_t& out) const {
    return extract(name, out);
}

bool CSVFile::CSVRead(std::string_view name, int16_t& out) const {
    return extract(name, out);
}

bool CSVFile::CSVRead(std::string_view name, std::string& out) const {
    return extract(name, out);
}

bool CSVFile::CSVWrite(std::string_view name, std::string cell) {
    const auto column = FindField(name);
    if (mode_ != Mode::write || !column) return false;
    row_[*column] = std::move(cell);
    return true;
}

bool CSVFile::CSVWriteNextRow() {
    if (mode_ != Mode::write) return false;
    std::string_view separator;
    for (auto& cell : row_) {
        output_ << std::exchange(separator, ",") << '"' << Replace_all_distinct(cell, "\"", "\"\"") << '"';
        cell.clear();
    }
    output_ << '\n' << std::flush;
    return output_.good();
}

std::vector<std::string> CSVFile::RowParse(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\0') {
            // The space keeps the empty cell after a last comma from being dropped.
            if (i > 0 && line[i - 1] == ',') cell += ' ';
            break;
        }
        if (c == '"' && quoted && line.substr(i + 1).starts_with('"')) {
            cell += line[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.push_back(std::exchange(cell, {}));
        } else {
            cell += c;
        }
    }
    if (!cell.empty()) cells.push_back(std::move(cell));
    return cells;
}

}  // namespace nimbo
