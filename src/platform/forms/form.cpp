#include "form.h"

#include "platform/forms/screen.h"
#include "platform/forms/window_frame.h"

#include <QCloseEvent>
#include <QImage>
#include <QPixmap>

namespace zorv {

Form::Form(Services services, const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)) {
    setObjectName(name);
}

Form::~Form() = default;

bool Form::unload(int mode) {
    if (unloaded_) return true;
    std::int16_t cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0) return false;
    Form_Unload(cancel);
    if (cancel != 0) return false;
    unloaded_ = true;
    hide();
    emit unloaded();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore(); // the window goes, or stays, by its own unload
    unload(kClosedByUser);
}

PropertyValue Form::legacyProperty(const QString& name, const std::vector<double>& args) {
    const double tx = services_.screen.twipsPerPixelX();
    const double ty = services_.screen.twipsPerPixelY();
    const QRect f = outerGeometry(*this);
    if (name == QLatin1String("Caption")) return PropertyValue::of(windowTitle());
    if (name == QLatin1String("Left")) return PropertyValue::of(f.x() * tx);
    if (name == QLatin1String("Top")) return PropertyValue::of(f.y() * ty);
    if (name == QLatin1String("Width")) return PropertyValue::of(f.width() * tx);
    if (name == QLatin1String("Height")) return PropertyValue::of(f.height() * ty);
    if (name == QLatin1String("WindowState")) {
        const Qt::WindowStates s = windowState();
        return PropertyValue::of(s & Qt::WindowMinimized ? 1 : s & Qt::WindowMaximized ? 2 : 0);
    }
    if (name == QLatin1String("Point")) return shownPixel(*this, args);
    return ScriptedControl::legacyProperty(name, args);
}

} // namespace zorv
