#include "lookup.h"

#include "driver.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QRegularExpression>

namespace zorv::script {

namespace {

ScriptError fault(const QString& text) {
    return ScriptError{text};
}

ScriptedControl* findControl(Form& window, const QString& spec) {
    static const QRegularExpression element(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
    const auto m = element.match(spec);
    if (!m.hasMatch()) throw fault(QStringLiteral("%1 is no control name").arg(spec));
    const QString name = m.captured(1);
    const int index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
    bool array = false;
    for (QObject* o : window.findChildren<QObject*>()) {
        if (o->objectName() != name) continue;
        if (controlIndex(*o) != index) {
            array = array || controlIndex(*o) >= 0;
            continue;
        }
        if (auto* c = dynamic_cast<ScriptedControl*>(o)) return c;
    }
    if (array && index >= 0)
        throw fault(QStringLiteral("%1 has no element %2").arg(name).arg(index));
    if (array) throw fault(QStringLiteral("%1 is a control array: name an element").arg(name));
    throw fault(QStringLiteral("%1 has no control %2").arg(window.objectName(), spec));
}

} // namespace

Form* loadedWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<Form*>(w);
        if (f && !f->isUnloaded() && f->objectName() == name) return f;
    }
    return nullptr;
}

Target find(const Driver& driver, const QString& name) {
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        Form* w = loadedWindow(name.left(dot));
        if (!w) throw fault(QStringLiteral("no window %1 is loaded").arg(name.left(dot)));
        return {w, findControl(*w, name.mid(dot + 1)), false};
    }
    if (Form* w = loadedWindow(name)) return {w, w, true};
    Form* front = driver.namingWindow();
    if (!front) throw fault(QStringLiteral("no window in front has a control %1").arg(name));
    try {
        return {front, findControl(*front, name), false};
    } catch (const ScriptError& e) {
        static const QRegularExpression windowName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
        if (!windowName.match(name).hasMatch() || e.text.contains(QLatin1String("element"))) throw;
        throw fault(QStringLiteral("no window %1 is loaded, and %2").arg(name, e.text));
    }
}

void requireActionable(const Driver& driver, const Target& t, const QString& name) {
    if (driver.frontPopup())
        throw fault(QStringLiteral("the floating menu is up: %1 cannot be reached").arg(name));
    if (t.window != driver.frontWindow())
        throw fault(
            t.window->isVisible()
                ? QStringLiteral("window %1 is behind a modal window").arg(t.window->objectName())
                : QStringLiteral("window %1 is not shown").arg(t.window->objectName()));
    if (!t.window->isVisible())
        throw fault(QStringLiteral("window %1 is not shown").arg(t.window->objectName()));
    if (t.isWindow) return;
    QWidget* w = t.control->controlWidget();
    if (!w) return;
    if (!w->isVisibleTo(t.window)) throw fault(QStringLiteral("%1 is hidden").arg(name));
    if (!w->isEnabled()) throw fault(QStringLiteral("%1 is disabled").arg(name));
}

} // namespace zorv::script
