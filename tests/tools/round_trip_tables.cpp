#include "round_trip_tables.h"

namespace zorv::test {

using jet4::null;
using jet4::Type;

namespace {

// Appends UTF-8 characters of `from` until `text` holds n characters.
std::string repeatTo(const std::string& from, std::size_t n) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; count < n; i = (i + 1) % from.size()) {
        out += from[i];
        const bool continuation = i + 1 < from.size() && (from[i + 1] & 0xC0) == 0x80;
        if (!continuation) ++count;
    }
    return out;
}

} // namespace

std::string frenchText(std::size_t characters) {
    return repeatTo("L'énergie cinétique d'un solide croît avec sa vitesse ; "
                    "à 20 °C l'œil voit « Ω » ¶\r\n",
                    characters);
}

void addRoundTripTables(jet4::Database& db) {
    // Memo lengths in stored bytes: plain UCS-2 takes 2 per character; memos of at most
    // 1024 characters are compressed when that is shorter (2 + 1 per Latin-1 character).
    // Inline up to 64 bytes, one long-value row up to 4080, a chain of 4076-byte pieces
    // above.
    auto& t = db.addTable("Mélange", {{"Id", Type::Long},
                                      {"Entier", Type::Integer},
                                      {"Octet", Type::Byte},
                                      {"Réel", Type::Double},
                                      {"Vrai", Type::Boolean},
                                      {"Titre", Type::Text, 40},
                                      {"Contenu", Type::Memo}});
    int id = 0;
    auto row = [&](jet4::Value wholeNumber, jet4::Value byteValue, jet4::Value realValue,
                   bool yesNo, jet4::Value titre, jet4::Value content) {
        t.addRow({++id, wholeNumber, byteValue, realValue, yesNo, titre, content});
    };
    row(1, 2, 1.5, true, "Accueil", "##SI14\r\n##BOL1\r\nBonjour¶\r\n");
    row(null, null, null, false, null, null);
    row(0, 0, 0.0, false, "", "");
    row(-32768, 255, -2.25, true, std::string(40, 'x'), "a");
    row(32767, 0, 1e300, false, "Énergie « œuvre » € ’", "CR LF\r\nLF seul\nCR seul\rfin");
    row(7, 7, 0.1, true, "pilcrow ¶ au milieu", "\"guillemets\", virgules, ¶¶\r\n");
    row(-1, 1, 123456789012345.0, false, "Ωmega → α", "U+0100 Ā empêche la compression");
    row(2, 3, 1e-5, true, "\xEF\xBB\xBFmarque en tête", "\xEF\xBB\xBFmémo avec marque en tête");
    row(8, 8, 1.0 / 3, false, "62 / 63 octets", std::string(62, 'm')); // compressed: 64 bytes
    row(9, 9, 0.0001, true, "", std::string(63, 'm'));                 // 65: one row
    row(10, 10, 100000.0, false, "", std::string(31, 'x') + "Ω");      // 64 plain bytes
    row(11, 11, 1e15, true, "", std::string(32, 'x') + "Ω");           // 66 plain bytes
    row(12, 12, 2.0, false, "", frenchText(1024));                     // compressed, LVAL
    row(13, 13, 3.0, true, "4076", frenchText(2038));
    row(14, 14, 4.0, false, "4080", frenchText(2040));
    row(15, 15, 5.0, true, "4082", frenchText(2041));
    row(16, 16, 6.0, false, "2 x 4076", frenchText(4076));
    row(17, 17, 7.0, true, "2 x 4076 + 2", frenchText(4077));
    row(18, 18, 8.0, false, "30 000", frenchText(30000));
    row(19, 19, 9.0, true, "é x 20 000", std::string(40000, 'a') + repeatTo("é", 20000));

    db.addTable("Vide", {{"Numéro", Type::Long}, {"Nom", Type::Text, 10}, {"Notes", Type::Memo}});

    auto& fixed = db.addTable(
        "Fixe",
        {{"a", Type::Long}, {"b", Type::Boolean}, {"c", Type::Double}, {"d", Type::Boolean}});
    fixed.addRow({1, true, 0.5, false}).addRow({2, false, null, true});

    auto& many = db.addTable("Élèves", {{"Rang", Type::Long},
                                        {"Prénom", Type::Text, 30},
                                        {"Présent", Type::Boolean},
                                        {"Remarque", Type::Memo}});
    for (int i = 0; i < 700; ++i)
        many.addRow({i, "élève " + std::to_string(i), i % 3 == 0,
                     i % 5 == 0 ? jet4::Value(null) : jet4::Value(frenchText(i % 97))});
}

} // namespace zorv::test
