#pragma once
// The sample course as its sources hold it: tab-separated tables of fields (a header line of
// field names, '#' comment lines, an empty cell for NULL) and one markup file per page or
// question, whose lines end with CR LF exactly as the database stores them.
#include "jet4_writer.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorv::mkmdb {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Field {
    std::string name;
    jet4::Type type;
    int length = 255; // Text
};

// Rows of a .tsv file, each value converted to its field's type. Every field must have a
// column; a column that names no field is an error.
std::vector<std::vector<jet4::Value>> readTable(const std::filesystem::path& tsv,
                                                const std::vector<Field>& fields);

// A markup file: UTF-8, every line ended by CR LF (a lone LF or CR, or text after the last
// CR LF, would never be drawn as written).
std::string readMarkup(const std::filesystem::path& file);

} // namespace zorv::mkmdb
