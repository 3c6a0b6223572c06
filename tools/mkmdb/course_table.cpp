#include "course_table.h"

namespace zorv::mkmdb {

using jet4::Type;

std::vector<jet4::Column> courseColumns(Type numbers) {
    return {
        {"titre", Type::Text, 150},   {"Numeropage", numbers, 20}, {"Index", numbers, 20},
        {"precedent", Type::Boolean}, {"suite", Type::Boolean},    {"imprimable", Type::Boolean},
        {"moteur", Type::Boolean},    {"debutimp", Type::Long},    {"finimp", Type::Long},
        {"fpc", Type::Memo},          {"sommaire", Type::Long}};
}

void writeGeneratedCourse(const std::string& path, int pages,
                          const std::function<std::string(int)>& title,
                          const std::function<std::string(int)>& markup) {
    jet4::Database db;
    auto& t = db.addTable("Cours", courseColumns());
    for (int p = 1; p <= pages; ++p)
        t.addRow({title(p), p, p, p > 1, p < pages, true, true, p, p, markup(p), 1});
    db.write(path);
}

} // namespace zorv::mkmdb
