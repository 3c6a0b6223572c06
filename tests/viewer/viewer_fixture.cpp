#include "viewer_fixture.h"

#include "course_table.h"
#include "platform/forms/text_box.h"

#include <QApplication>

#include <charconv>

namespace zorv::test {

namespace {

std::optional<long long> wholeNumber(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

} // namespace

void writeCourseDb(const QString& path, const std::vector<CoursePage>& pages) {
    using namespace zorv::jet4;
    bool asText = false;
    for (const CoursePage& p : pages)
        asText = asText || !wholeNumber(p.number) || !wholeNumber(p.index);
    const Type number = asText ? Type::Text : Type::Long;
    Database db;
    Table& t = db.addTable("Cours", mkmdb::courseColumns(number));
    auto valueOf = [&](const std::string& s) -> Value {
        if (asText) return Value(s);
        return Value(*wholeNumber(s));
    };
    for (const CoursePage& p : pages) {
        t.addRow({p.titre.empty() ? Value("Page " + p.number) : Value(p.titre), valueOf(p.number),
                  valueOf(p.index), p.precedent, p.suite, p.imprimable, p.moteur, p.debutimp,
                  p.finimp, p.fpc, p.sommaire ? Value(*p.sommaire) : Value(null)});
    }
    db.write(path.toStdString());
}

std::string markupOf(std::initializer_list<std::string> lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l + "\r\n";
    return s;
}

Viewer::Viewer(int screenWidth, int screenHeight)
    : recorded(dir_.path() + u'/', screenWidth, screenHeight) {
    ensureApplication();
}

Viewer::~Viewer() = default;

QString Viewer::folder() const {
    return dir_.path() + u'/';
}

void Viewer::course(const std::vector<CoursePage>& pages) {
    writeCourseDb(folder() + QStringLiteral("ZORV.mdb"), pages);
}

std::unique_ptr<Multim> Viewer::create(Services services) {
    return std::make_unique<Multim>(services, opener);
}

Multim& Viewer::window() {
    if (!multim_) multim_ = create(recorded.services());
    return *multim_;
}

std::optional<int> Viewer::start() {
    try {
        window().Form_Load();
    } catch (const ProgramEnded& e) {
        return e.status;
    }
    return std::nullopt;
}

QString Viewer::shownPage() {
    return window().TextID->text();
}

} // namespace zorv::test
