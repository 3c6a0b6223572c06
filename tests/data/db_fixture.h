#pragma once
// Helpers shared by the database tests: running a reader program and reading its CSV, with
// the scratch folders and whole files of every test.
#include "support/scratch_files.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {

// Standard output of a shell command; `status` gets its exit status.
inline std::string runCommand(const std::string& command, int* status = nullptr) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), &pclose);
    std::string out;
    if (!p) return out;
    char buf[1 << 16];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;)
        out.append(buf, n);
    const int s = pclose(p.release());
    if (status) *status = s;
    return out;
}

// RFC 4180 CSV as mdb-export writes it: quoted fields may hold commas, doubled quotes and
// line ends (CR LF kept).
inline std::vector<std::vector<std::string>> parseCsv(const std::string& s) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace zorv::test
