#include "scripted_control.h"

#include "access_key.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace zorv {

namespace {

QWidget& widgetOf(ScriptedControl& c) {
    QWidget* w = c.controlWidget();
    if (!w) throw ScriptError{QStringLiteral("the control has no place on screen")};
    return *w;
}

// Twips per unit of the container the widget is placed in.
double containerScale(const QWidget& w) {
    if (w.isWindow()) return 15;
    if (auto* c = dynamic_cast<ScriptedControl*>(w.parentWidget())) return c->childScale();
    return 15;
}

void sendMouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, w.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

int keyOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return Qt::Key_A + static_cast<int>(c - 'a');
    if (c >= 'A' && c <= 'Z') return Qt::Key_A + static_cast<int>(c - 'A');
    if (c < 0x20) return Qt::Key_unknown;
    return static_cast<int>(c);
}

void sendKey(QWidget& w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &release);
}

} // namespace

bool visibleFlag(const QWidget& w) {
    if (w.isWindow()) return !w.isHidden();
    return !(w.isHidden() && w.testAttribute(Qt::WA_WState_ExplicitShowHide));
}

bool enabledFlag(const QWidget& w) {
    return !w.testAttribute(Qt::WA_ForceDisabled);
}

PropertyValue shownPixel(QWidget& w, const std::vector<double>& args) {
    if (args.size() != 2) throw ScriptError{QStringLiteral("Point takes X and Y")};
    const QImage shown = w.grab().toImage();
    const QPoint p(static_cast<int>(args[0]), static_cast<int>(args[1]));
    if (!shown.rect().contains(p)) throw ScriptError{QStringLiteral("the point lies outside")};
    const QColor c = shown.pixelColor(p);
    return PropertyValue::ofColour(rgb(c.red(), c.green(), c.blue()));
}

PropertyValue ScriptedControl::legacyProperty(const QString& name, const std::vector<double>&) {
    QWidget& w = widgetOf(*this);
    const double scale = 15 / containerScale(w);
    if (name == QLatin1String("Visible")) return PropertyValue::ofBool(visibleFlag(w));
    if (name == QLatin1String("Enabled")) return PropertyValue::ofBool(enabledFlag(w));
    if (name == QLatin1String("Left")) return PropertyValue::of(w.x() * scale);
    if (name == QLatin1String("Top")) return PropertyValue::of(w.y() * scale);
    if (name == QLatin1String("Width")) return PropertyValue::of(w.width() * scale);
    if (name == QLatin1String("Height")) return PropertyValue::of(w.height() * scale);
    if (name == QLatin1String("ToolTipText")) return PropertyValue::of(w.toolTip());
    if (name == QLatin1String("MousePointer"))
        return PropertyValue::of(w.property("mousePointer").toInt());
    if (name == QLatin1String("ForeColor")) {
        const QColor c = w.palette().color(w.foregroundRole());
        return PropertyValue::ofColour(rgb(c.red(), c.green(), c.blue()));
    }
    if (name == QLatin1String("FontBold")) return PropertyValue::ofBool(w.font().bold());
    if (name == QLatin1String("FontItalic")) return PropertyValue::ofBool(w.font().italic());
    if (name == QLatin1String("FontUnderline")) return PropertyValue::ofBool(w.font().underline());
    if (name == QLatin1String("FontSize")) return PropertyValue::of(w.font().pointSizeF());
    if (name == QLatin1String("FontName")) return PropertyValue::of(w.font().family());
    throw ScriptError{QStringLiteral("the control has no property %1").arg(name)};
}

void ScriptedControl::scriptClick() {
    QWidget& w = widgetOf(*this);
    const QPointF c = QRectF(w.rect()).center();
    sendMouse(w, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
}

void ScriptedControl::scriptDblClick() {
    QWidget& w = widgetOf(*this);
    const QPointF c = QRectF(w.rect()).center();
    sendMouse(w, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    sendMouse(w, QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
}

void ScriptedControl::scriptRelease(double x, double y) {
    QWidget& w = widgetOf(*this);
    const double s = mouseScale() / 15;
    sendMouse(w, QEvent::MouseButtonRelease, QPointF(x * s, y * s), Qt::LeftButton, Qt::NoButton);
}

void ScriptedControl::scriptMove() {
    QWidget& w = widgetOf(*this);
    sendMouse(w, QEvent::MouseMove, QRectF(w.rect()).center(), Qt::NoButton, Qt::NoButton);
}

void ScriptedControl::scriptType(const QString& text) {
    QWidget& w = widgetOf(*this);
    for (char32_t c : text.toUcs4())
        sendKey(w, keyOf(c), QString::fromUcs4(&c, 1));
}

void ScriptedControl::scriptKey(const QString& key) {
    QWidget& w = widgetOf(*this);
    if (key == QLatin1String("Enter"))
        sendKey(w, Qt::Key_Return, QStringLiteral("\r"));
    else if (key == QLatin1String("Backspace"))
        sendKey(w, Qt::Key_Backspace, QStringLiteral("\b"));
    else if (key == QLatin1String("Escape"))
        sendKey(w, Qt::Key_Escape, QStringLiteral("\x1b"));
    else if (key == QLatin1String("Tab"))
        sendKey(w, Qt::Key_Tab, QStringLiteral("\t"));
    else
        throw ScriptError{QStringLiteral("no key %1").arg(key)};
}

void ScriptedControl::scriptChoose(int) {
    throw ScriptError{QStringLiteral("the control is no list")};
}

void setControlName(QObject& control, const QString& name, int index) {
    control.setObjectName(name);
    if (index >= 0) control.setProperty("index", index);
}

int controlIndex(const QObject& control) {
    const QVariant v = control.property("index");
    return v.isValid() ? v.toInt() : -1;
}

QChar accessLetter(const QString& caption) {
    const AccessMarked marked = accessMarked(caption);
    return marked.letter < 0 ? QChar() : marked.text[marked.letter];
}

} // namespace zorv
