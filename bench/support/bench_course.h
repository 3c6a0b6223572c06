#pragma once
// The course the start-up benchmarks read: PAGES records of about BYTES bytes of markup each,
// titled as a course's pages are.
#include <string>

namespace zorv::bench {

void writeCourse(const std::string& path, int pages, std::size_t bytes = 5000);
// The table's text: every field of every record of `table`, in UTF-8 bytes; -1 when the
// table cannot be read.
long long tableTextBytes(const std::string& path, const std::string& table = "Cours");

} // namespace zorv::bench
