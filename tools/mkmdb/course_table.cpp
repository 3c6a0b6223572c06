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

std::string generatedMarkup(int page, std::size_t bytes) {
    static const char* lines[] = {
        "L'énergie cinétique d'un solide en translation vaut la moitié de m v².¶",
        "##BOL1",
        "Un corps persévère dans son état de repos ou de mouvement rectiligne.¶",
        "##BOL0",
        "##C005",
        "À 20 °C, le volume molaire d'un gaz vaut environ 24,0 L/mol.¶",
        "##C000",
        "##IND2",
        "La loi d'Ohm relie la tension et l'intensité : U = R × I.¶",
        "##PIY006",
        "« Œuvre » : les indices de réfraction de l'eau et du verre.¶",
    };
    std::string s =
        "##OBJTIT\r\n##SI16\r\nPage " + std::to_string(page) + "¶\r\n##OBJPRINCIPAL\r\n";
    for (std::size_t i = 0; s.size() < bytes; ++i)
        s += std::string(lines[i % 11]) + "\r\n";
    return s;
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
