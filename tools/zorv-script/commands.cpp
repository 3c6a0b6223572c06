// The commands of a script, one function each. A command that cannot be carried out throws
// ScriptError, which the driver writes as an `error` line; nothing else happens then.
#include "driver.h"
#include "lookup.h"
#include "values.h"
#include "variables.h"

#include "platform/forms/form.h"
#include "platform/forms/message_box.h"
#include "platform/forms/popup_menu.h"
#include "platform/recording/recording_services.h"
#include "platform/system/caseless_name.h"
#include "platform/system/record_file.h"
#include "viewer/flags.h"
#include "viewer/multim.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace zorv::script {

namespace {

ScriptError fault(const QString& text) {
    return ScriptError{text};
}

// The words of the arguments; exactly `n` of them.
QStringList words(const QString& rest, int n, const char* usage) {
    const QStringList w = rest.split(u' ', Qt::SkipEmptyParts);
    if (w.size() != n) throw fault(QStringLiteral("usage: %1").arg(QLatin1String(usage)));
    return w;
}

// The first word, and everything after the one blank that follows it (blanks kept).
std::pair<QString, QString> wordAndText(const QString& rest, const char* usage) {
    const qsizetype sp = rest.indexOf(u' ');
    if (rest.isEmpty() || sp == 0)
        throw fault(QStringLiteral("usage: %1").arg(QLatin1String(usage)));
    if (sp < 0) return {rest, QString()};
    return {rest.left(sp), rest.mid(sp + 1)};
}

int wholeNumber(const QString& text, int least) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < least)
        throw fault(QStringLiteral("%1 is no number of %2 or more").arg(text).arg(least));
    return n;
}

double decimal(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) throw fault(QStringLiteral("%1 is no number").arg(text));
    return v;
}

Target actionable(const Driver& d, const QString& name) {
    const Target t = find(d, name);
    requireActionable(d, t, name);
    return t;
}

Target actionableWindow(const Driver& d, const QString& name) {
    Form* w = loadedWindow(name);
    if (!w) throw fault(QStringLiteral("no window %1 is loaded").arg(name));
    const Target t{w, w, true};
    requireActionable(d, t, name);
    return t;
}

PopupMenu& upMenu(const Driver& d, const QString& name) {
    PopupMenu* p = d.frontPopup();
    if (!p || p->windowName() != name) throw fault(QStringLiteral("%1 is not up").arg(name));
    return *p;
}

// The pop-up menu of that window is up; or no window nor control has the name but a pop-up
// menu's window does (the menu is not up).
bool isMenu(const Driver& d, const QString& name) {
    if (d.frontPopup() && d.frontPopup()->windowName() == name) return true;
    if (name == QLatin1String("menuflot")) throw fault(QStringLiteral("%1 is not up").arg(name));
    return false;
}

void link(Driver& d, const QString& rest) {
    Multim* m = d.mainWindow();
    if (!m) throw fault(QStringLiteral("the main window is not loaded"));
    requireActionable(d, {m, m, true}, m->objectName());
    QString code = rest; // the dispatcher may rewrite it
    m->SuivreLien(code);
}

void click(Driver& d, const QString& rest) {
    actionable(d, words(rest, 1, "click NAME")[0]).control->scriptClick();
}

void dblclick(Driver& d, const QString& rest) {
    actionable(d, words(rest, 1, "dblclick NAME")[0]).control->scriptDblClick();
}

void release(Driver& d, const QString& rest) {
    const QStringList w = words(rest, 3, "release NAME X Y");
    const double x = decimal(w[1]), y = decimal(w[2]);
    actionable(d, w[0]).control->scriptRelease(x, y);
}

void move(Driver& d, const QString& rest) {
    actionable(d, words(rest, 1, "move NAME")[0]).control->scriptMove();
}

void type(Driver& d, const QString& rest) {
    const auto [name, text] = wordAndText(rest, "type NAME TEXT");
    actionable(d, name).control->scriptType(text);
}

void key(Driver& d, const QString& rest) {
    const QStringList w = words(rest, 2, "key NAME KEY");
    if (isMenu(d, w[0])) {
        if (w[1] != QLatin1String("Escape")) throw fault(QStringLiteral("the menu takes Escape"));
        upMenu(d, w[0]).dismiss();
        return;
    }
    const Target t = actionable(d, w[0]);
    static const QRegularExpression alt(QStringLiteral("^Alt\\+(\\w)$"));
    const auto m = alt.match(w[1]);
    if (!m.hasMatch()) {
        t.control->scriptKey(w[1]);
        return;
    }
    // An access key: the control of the window whose caption marks that letter.
    const QString letter = m.captured(1).toLower();
    for (QObject* o : t.window->findChildren<QObject*>()) {
        auto* c = dynamic_cast<ScriptedControl*>(o);
        if (!c || QString(c->accessKey()).toLower() != letter) continue;
        QWidget* cw = c->controlWidget();
        if (cw && (!cw->isVisibleTo(t.window) || !cw->isEnabled())) continue;
        c->scriptClick();
        return;
    }
    throw fault(QStringLiteral("no control of %1 has the access key %2")
                    .arg(t.window->objectName(), m.captured(1)));
}

void choose(Driver& d, const QString& rest) {
    const QStringList w = words(rest, 2, "choose NAME N");
    const int n = wholeNumber(w[1], 0);
    if (isMenu(d, w[0])) {
        if (!upMenu(d, w[0]).chooseShown(n))
            throw fault(QStringLiteral("%1 shows no entry %2").arg(w[0]).arg(n));
        return;
    }
    actionable(d, w[0]).control->scriptChoose(n);
}

void answer(Driver& d, const QString& rest) {
    static const std::map<QString, int> answers = {
        {QStringLiteral("OK"), msg::AnswerOk},
        {QStringLiteral("Cancel"), msg::AnswerCancel},
        {QStringLiteral("Abort"), msg::AnswerAbort},
        {QStringLiteral("Retry"), msg::AnswerRetry},
        {QStringLiteral("Ignore"), msg::AnswerIgnore},
        {QStringLiteral("Yes"), msg::AnswerYes},
        {QStringLiteral("No"), msg::AnswerNo},
        {QStringLiteral("Fail"), kFail},
    };
    const auto it = answers.find(words(rest, 1, "answer WORD")[0]);
    if (it == answers.end()) throw fault(QStringLiteral("no answer %1").arg(rest));
    d.services().messages.answers.push_back({it->second, d.lineNumber()});
}

void printer(Driver& d, const QString& rest) {
    const QString w = words(rest, 1, "printer off|on")[0];
    if (w != QLatin1String("on") && w != QLatin1String("off"))
        throw fault(QStringLiteral("usage: printer off|on"));
    d.services().printer.setAvailable(w == QLatin1String("on"));
}

void wait(Driver& d, const QString& rest) {
    d.waitFor(wholeNumber(words(rest, 1, "wait MS")[0], 0));
}

void get(Driver& d, const QString& rest) {
    const auto [name, spec] = wordAndText(rest, "get NAME PROP");
    if (spec.trimmed().isEmpty()) throw fault(QStringLiteral("usage: get NAME PROP"));
    static const QRegularExpression property(QStringLiteral("^([A-Za-z]+)(?:\\(([^()]*)\\))?$"));
    const QString prop = QString(spec).remove(u' ');
    const auto m = property.match(prop);
    if (!m.hasMatch()) throw fault(QStringLiteral("%1 is no property").arg(spec));
    std::vector<double> args;
    if (!m.captured(2).isNull())
        for (const QString& a : m.captured(2).split(u','))
            args.push_back(decimal(a));
    const Target t = find(d, name);
    PropertyValue v;
    try {
        v = t.control->legacyProperty(m.captured(1), args);
    } catch (ScriptError& e) {
        e.text.replace(QLatin1String("the control"), name);
        throw;
    }
    d.write(QStringLiteral("get %1.%2=%3").arg(name, prop, written(v)));
}

void var(Driver& d, const QString& rest) {
    const QString name = words(rest, 1, "var NAME")[0];
    d.write(QStringLiteral("var %1=%2").arg(name, written(readVariable(d, name))));
}

void flag(Driver& d, const QString& rest) {
    const auto [record, text] = wordAndText(rest, "flag R TEXT");
    RecordFile file(flagsPath(d.services().programFolder));
    const bool ok = file.open() && file.write(wholeNumber(record, 1), text);
    file.close();
    if (!ok) throw fault(QStringLiteral("the flag file cannot be written"));
}

void remove(Driver& d, const QString& rest) {
    if (rest.isEmpty()) throw fault(QStringLiteral("usage: remove FILE"));
    const QString path = programFolderFile(d.services().programFolder, rest);
    if (!QFile::exists(path) || !QFile::remove(path))
        throw fault(QStringLiteral("%1 cannot be removed").arg(rest));
}

void state(Driver& d, const QString& rest) {
    const QStringList w = words(rest, 2, "state NAME normal|minimized|maximized");
    static const std::map<QString, Qt::WindowState> states = {
        {QStringLiteral("normal"), Qt::WindowNoState},
        {QStringLiteral("minimized"), Qt::WindowMinimized},
        {QStringLiteral("maximized"), Qt::WindowMaximized},
    };
    const auto it = states.find(w[1]);
    if (it == states.end())
        throw fault(QStringLiteral("usage: state NAME normal|minimized|maximized"));
    actionableWindow(d, w[0]).window->setWindowState(it->second);
}

void resize(Driver& d, const QString& rest) {
    const QStringList w = words(rest, 3, "resize NAME W H");
    Form* f = actionableWindow(d, w[0]).window;
    const QSize frame = f->frameGeometry().size() - f->size();
    f->resize(wholeNumber(w[1], 0) - frame.width(), wholeNumber(w[2], 0) - frame.height());
}

void window(Driver& d, const QString& rest) {
    if (rest.isEmpty()) throw fault(QStringLiteral("usage: window TITLE"));
    d.services().windows.appear(rest);
}

void ended(Driver& d, const QString& rest) {
    if (d.services().processes.ended(rest) == 0)
        throw fault(QStringLiteral("no program %1 is running").arg(rest));
}

void close(Driver& d, const QString& rest) {
    actionableWindow(d, words(rest, 1, "close NAME")[0]).window->close();
}

using Command = void (*)(Driver&, const QString&);

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table = {
        {QStringLiteral("link"), link},         {QStringLiteral("click"), click},
        {QStringLiteral("dblclick"), dblclick}, {QStringLiteral("release"), release},
        {QStringLiteral("move"), move},         {QStringLiteral("type"), type},
        {QStringLiteral("key"), key},           {QStringLiteral("choose"), choose},
        {QStringLiteral("answer"), answer},     {QStringLiteral("printer"), printer},
        {QStringLiteral("wait"), wait},         {QStringLiteral("get"), get},
        {QStringLiteral("var"), var},           {QStringLiteral("flag"), flag},
        {QStringLiteral("remove"), remove},     {QStringLiteral("state"), state},
        {QStringLiteral("resize"), resize},     {QStringLiteral("window"), window},
        {QStringLiteral("ended"), ended},       {QStringLiteral("close"), close},
    };
    return table;
}

} // namespace

void Driver::execute(const QString& line) {
    const qsizetype sp = line.indexOf(u' ');
    const QString name = sp < 0 ? line : line.left(sp);
    const QString rest = sp < 0 ? QString() : line.mid(sp + 1);
    const auto it = commands().find(name);
    if (it == commands().end()) throw fault(QStringLiteral("unknown command %1").arg(name));
    it->second(*this, rest);
}

} // namespace zorv::script
