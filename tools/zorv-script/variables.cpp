#include "variables.h"

#include "calculator/calculator_model.h"
#include "common/globals.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "driver.h"
#include "lookup.h"
#include "platform/forms/form.h"
#include "platform/recording/recording_services.h"
#include "renderer/render_state.h"
#include "viewer/multim.h"

#include <QRegularExpression>

#include <functional>

namespace zorv::script {

namespace {

struct Context {
    const Driver& driver;
    // The main window, for the variables it holds.
    Multim& main() const {
        Multim* m = driver.mainWindow();
        if (!m) throw ScriptError{QStringLiteral("the main window is not loaded")};
        return *m;
    }
    // A path as the lines write it.
    QString readable(const QString& path) const {
        RecordingServices& s = const_cast<Driver&>(driver).services();
        return readablePath(path, s.programFolder, s.drives.table());
    }
};

struct Row {
    const char* name;
    int first, last; // the element range of an array; last < first: no element
    std::function<PropertyValue(const Context&, int element)> read;
};

PropertyValue number(double v) {
    return PropertyValue::of(v);
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"NumTest", 0, -1, [](const Context&, int) { return number(testState().NumTest); }},
        {"NbQuestions", 0, -1, [](const Context&, int) { return number(testState().NbQuestions); }},
        {"QuestionCourante", 0, -1,
         [](const Context&, int) { return number(testState().QuestionCourante); }},
        {"EtatQuestions", 0, TestState::kMaxQuestions,
         [](const Context&, int q) { return number(testState().stateOf(q)); }},
        {"Reponses", 0, TestState::kMaxQuestions,
         [](const Context&, int q) { return PropertyValue::of(testState().answerOf(q)); }},
        {"PageRetourTest", 0, -1,
         [](const Context&, int) { return number(testState().PageRetourTest); }},
        {"PageChoisie", 0, -1, [](const Context&, int) { return number(globals().PageChoisie); }},
        {"Memoire", 0, -1, [](const Context&, int) { return number(Memoire); }},
        {"NumModule", 0, -1, [](const Context&, int) { return number(globals().NumModule); }},
        {"TachesModules", 0, 40,
         [](const Context& c, int m) {
             return number(c.main().TachesModules[static_cast<std::size_t>(m)]);
         }},
        {"VideoChargee", 0, -1,
         [](const Context& c, int) { return PropertyValue::ofBool(c.main().VideoChargee); }},
        {"FichierVideo", 0, -1,
         [](const Context& c, int) {
             return PropertyValue::of(c.readable(renderState().FichierVideo));
         }},
        {"DossierVideo", 0, -1,
         [](const Context& c, int) {
             return PropertyValue::of(c.readable(c.main().DossierVideo));
         }},
        {"EtatEcran", 0, -1, [](const Context& c, int) { return number(c.main().EtatEcran); }},
    };
    return table;
}

} // namespace

PropertyValue readVariable(const Driver& driver, const QString& name) {
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        Form* w = loadedWindow(name.left(dot));
        if (!w) throw ScriptError{QStringLiteral("no window %1 is loaded").arg(name.left(dot))};
        if (const auto v = w->field(name.mid(dot + 1))) return *v;
        throw ScriptError{
            QStringLiteral("%1 has no field %2").arg(name.left(dot), name.mid(dot + 1))};
    }
    static const QRegularExpression element(QStringLiteral("^([A-Za-z]+)(?:\\((-?\\d+)\\))?$"));
    const auto m = element.match(name);
    if (!m.hasMatch()) throw ScriptError{QStringLiteral("%1 is no variable").arg(name)};
    const QString base = m.captured(1);
    for (const Row& r : rows()) {
        if (base != QLatin1String(r.name)) continue;
        const bool array = r.last >= r.first;
        if (array != !m.captured(2).isEmpty())
            throw ScriptError{array ? QStringLiteral("%1 is an array: name an element").arg(base)
                                    : QStringLiteral("%1 has no elements").arg(base)};
        const int i = array ? m.captured(2).toInt() : 0;
        if (array && (i < r.first || i > r.last))
            throw ScriptError{QStringLiteral("%1 has no element %2").arg(base).arg(i)};
        try {
            return r.read(Context{driver}, i);
        } catch (const StepError& e) {
            throw ScriptError{QString::fromUtf8(e.what())};
        }
    }
    throw ScriptError{QStringLiteral("%1 is no variable").arg(name)};
}

} // namespace zorv::script
