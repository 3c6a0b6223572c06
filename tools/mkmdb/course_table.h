#pragma once
// The course table Cours as the viewer reads it, and a course of generated pages for the
// benchmarks and tests that need many of them.
#include "jet4_writer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zorv::mkmdb {

// The columns of Cours in their order. Numeropage and Index are Long columns, or Text columns
// of at most 20 characters when `numbers` is Type::Text.
std::vector<jet4::Column> courseColumns(jet4::Type numbers = jet4::Type::Long);

// Markup of a generated page: a title strip naming the page, then French text runs with
// style tags, CR LF ended, until it holds at least `bytes` bytes.
std::string generatedMarkup(int page, std::size_t bytes = 5000);

// Writes to `path` a course database of `pages` pages: page p has number and index p, the title
// and markup the functions give for p, a previous page unless it is the first, a next page
// unless it is the last, is printable, uses the engine, prints from page p to page p and
// belongs to summary 1.
void writeGeneratedCourse(const std::string& path, int pages,
                          const std::function<std::string(int)>& title,
                          const std::function<std::string(int)>& markup);

} // namespace zorv::mkmdb
