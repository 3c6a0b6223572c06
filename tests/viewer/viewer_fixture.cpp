#include "viewer_fixture.h"

#include "course_table.h"
#include "platform/forms/text_box.h"

#include <QApplication>

#include <charconv>

namespace zorv::test {

namespace {

std::optional<long long> entier(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

} // namespace

void ecrireCours(const QString& path, const std::vector<PageCours>& pages) {
    using namespace zorv::jet4;
    bool enTexte = false;
    for (const PageCours& p : pages)
        enTexte = enTexte || !entier(p.number) || !entier(p.index);
    const Type number = enTexte ? Type::Text : Type::Long;
    Database db;
    Table& t = db.addTable("Cours", mkmdb::courseColumns(number));
    auto valeur = [&](const std::string& s) -> Value {
        if (enTexte) return Value(s);
        return Value(*entier(s));
    };
    for (const PageCours& p : pages) {
        t.addRow({p.titre.empty() ? Value("Page " + p.number) : Value(p.titre), valeur(p.number),
                  valeur(p.index), p.precedent, p.suite, p.imprimable, p.moteur, 0, 0, p.fpc,
                  p.sommaire ? Value(*p.sommaire) : Value(null)});
    }
    db.write(path.toStdString());
}

std::string balisage(std::initializer_list<std::string> lignes) {
    std::string s;
    for (const std::string& l : lignes)
        s += l + "\r\n";
    return s;
}

Visionneur::Visionneur(int largeurEcran, int hauteurEcran) : screen(largeurEcran, hauteurEcran) {
    ensureApplication();
}

Visionneur::~Visionneur() = default;

QString Visionneur::folder() const {
    return dir_.path() + u'/';
}

void Visionneur::cours(const std::vector<PageCours>& pages) {
    ecrireCours(folder() + QStringLiteral("ZORV.mdb"), pages);
}

std::unique_ptr<Multim> Visionneur::create(Services services) {
    return std::make_unique<Multim>(services);
}

Multim& Visionneur::fenetre() {
    if (!multim_) multim_ = create({screen, messages, programEnd, folder()});
    return *multim_;
}

std::optional<int> Visionneur::demarrer() {
    try {
        fenetre().Form_Load();
    } catch (const ProgramEnded& e) {
        return e.status;
    }
    return std::nullopt;
}

QString Visionneur::pageAffichee() {
    return fenetre().TextID->text();
}

} // namespace zorv::test
