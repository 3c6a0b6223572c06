// mkmdb: the course builder. Reads the sample course sources and writes the course
// database ZORV.mdb (table Cours) and the test database tcqz.mdb (tables DESCRIPTION and
// Contenu) into a folder.
//
//   mkmdb SOURCES OUTPUT
//
// SOURCES holds pages.tsv (the fields of each course record, in record order; the markup
// of page n is pages/nnn.markup), tests.tsv (one row per test) and questions.tsv (one row
// per question; the markup of question r is questions/r.markup, the text shown after a
// wrong answer questions/r-faux.markup when there is one).
#include "course_sources.h"
#include "course_table.h"
#include "jet4_writer.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace zorv;
using jet4::Type;

namespace {

std::string threeDigits(const jet4::Value& v) {
    const auto* n = std::get_if<std::int64_t>(&v.get());
    if (!n || *n < 0) throw mkmdb::SourceError("a page number is missing or negative");
    std::string s = std::to_string(*n);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

void buildCourse(const fs::path& src, const fs::path& out) {
    // pages.tsv holds every field of the course table but the markup, which has a file of its
    // own and goes in at fpc's place.
    const std::vector<jet4::Column> columns = mkmdb::courseColumns();
    std::vector<mkmdb::Field> fields;
    std::ptrdiff_t fpc = 0;
    for (const auto& c : columns) {
        if (c.name == "fpc")
            fpc = static_cast<std::ptrdiff_t>(fields.size());
        else
            fields.push_back({c.name, c.type, c.length});
    }
    const auto rows = mkmdb::readTable(src / "pages.tsv", fields);
    jet4::Database db;
    auto& course = db.addTable("Cours", columns);
    for (auto row : rows) {
        const fs::path markup = src / "pages" / (threeDigits(row[1]) + ".markup");
        row.insert(row.begin() + fpc, mkmdb::readMarkup(markup));
        course.addRow(std::move(row));
    }
    db.write((out / "ZORV.mdb").string());
}

void buildTests(const fs::path& src, const fs::path& out) {
    jet4::Database db;
    const std::vector<mkmdb::Field> tests = {
        {"Chapitre", Type::Integer}, {"Titre", Type::Text, 100}, {"Nbquest", Type::Integer}};
    auto& description = db.addTable(
        "DESCRIPTION",
        {{"Chapitre", Type::Integer}, {"Titre", Type::Text, 100}, {"Nbquest", Type::Integer}});
    for (auto& row : mkmdb::readTable(src / "tests.tsv", tests))
        description.addRow(std::move(row));

    const std::vector<mkmdb::Field> questions = {
        {"REFERENCE", Type::Long}, {"solution", Type::Text, 120}, {"type", Type::Integer}};
    auto& content = db.addTable("Contenu", {{"REFERENCE", Type::Long},
                                            {"Question", Type::Memo},
                                            {"SiFaux", Type::Memo},
                                            {"solution", Type::Text, 120},
                                            {"type", Type::Integer}});
    for (auto& row : mkmdb::readTable(src / "questions.tsv", questions)) {
        const auto* ref = std::get_if<std::int64_t>(&row[0].get());
        if (!ref) throw mkmdb::SourceError("questions.tsv: a REFERENCE is missing");
        const fs::path dir = src / "questions";
        const std::string name = std::to_string(*ref);
        const fs::path wrong = dir / (name + "-faux.markup");
        content.addRow({row[0], mkmdb::readMarkup(dir / (name + ".markup")),
                        fs::exists(wrong) ? jet4::Value(mkmdb::readMarkup(wrong)) : jet4::null,
                        row[1], row[2]});
    }
    db.write((out / "tcqz.mdb").string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkmdb SOURCES OUTPUT\n");
        return 2;
    }
    try {
        fs::create_directories(argv[2]);
        buildCourse(argv[1], argv[2]);
        buildTests(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkmdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
