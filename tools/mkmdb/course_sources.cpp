#include "course_sources.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zorv::mkmdb {

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw SourceError(p.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        cells.push_back(
            line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return cells;
        from = tab + 1;
    }
}

jet4::Value convert(const std::string& cell, const Field& f, const std::string& where) {
    if (cell.empty()) return jet4::null;
    switch (f.type) {
    case jet4::Type::Text:
    case jet4::Type::Memo:
        return cell;
    case jet4::Type::Boolean:
        if (cell == "1") return true;
        if (cell == "0") return false;
        throw SourceError(where + ": " + f.name + " must be 1 or 0, not \"" + cell + "\"");
    case jet4::Type::Double: {
        double d = 0;
        const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), d);
        if (r.ec != std::errc() || r.ptr != cell.data() + cell.size())
            throw SourceError(where + ": " + f.name + " is not a number: \"" + cell + "\"");
        return d;
    }
    default: {
        long long i = 0;
        const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), i);
        if (r.ec != std::errc() || r.ptr != cell.data() + cell.size())
            throw SourceError(where + ": " + f.name + " is not a whole number: \"" + cell + "\"");
        return i;
    }
    }
}

} // namespace

std::vector<std::vector<jet4::Value>> readTable(const std::filesystem::path& tsv,
                                                const std::vector<Field>& fields) {
    std::istringstream in(readFile(tsv));
    std::vector<int> columnOf(fields.size(), -1);
    std::vector<std::vector<jet4::Value>> rows;
    bool header = true;
    std::size_t columns = 0;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = tsv.string() + ":" + std::to_string(number);
        const auto cells = split(line);
        if (header) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
                std::size_t f = 0;
                while (f < fields.size() && fields[f].name != cells[c])
                    ++f;
                if (f == fields.size()) throw SourceError(where + ": no field named " + cells[c]);
                columnOf[f] = static_cast<int>(c);
            }
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (columnOf[f] < 0) throw SourceError(where + ": no column for " + fields[f].name);
            columns = cells.size();
            header = false;
            continue;
        }
        if (cells.size() != columns)
            throw SourceError(where + ": " + std::to_string(cells.size()) + " cells under " +
                              std::to_string(columns) + " column names");
        std::vector<jet4::Value> row;
        for (std::size_t f = 0; f < fields.size(); ++f)
            row.push_back(convert(cells[static_cast<std::size_t>(columnOf[f])], fields[f], where));
        rows.push_back(std::move(row));
    }
    if (header) throw SourceError(tsv.string() + ": no header line");
    return rows;
}

std::string readMarkup(const std::filesystem::path& file) {
    std::string text = readFile(file);
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crlf) {
            ++i;
            ++line;
        } else if (text[i] == '\r' || text[i] == '\n') {
            throw SourceError(file.string() + ":" + std::to_string(line) +
                              ": a line ends without CR LF (markup lines end with CR LF; "
                              "check out the sources with their .gitattributes)");
        }
    }
    if (!text.empty() && (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0))
        throw SourceError(file.string() + ": text after the last CR LF would never be drawn");
    return text;
}

} // namespace zorv::mkmdb
