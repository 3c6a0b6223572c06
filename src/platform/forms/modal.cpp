#include "modal.h"

#include "common/resume.h"
#include "platform/forms/form.h"
#include "platform/window_watch.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace zorv {

namespace {

// Ends the loop when the window hides or goes.
class ModalEnd : public QObject {
public:
    ModalEnd(Form& window, QEventLoop& loop) : loop_(loop) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

bool isUp(const QPointer<Form>& w) {
    return w && !w->isUnloaded() && !w->isHidden();
}

} // namespace

void showModal(Form& window, Form* ownerWindow) {
    if (window.isModal() && window.isVisible()) throw StepError("the window is already shown");
    QPointer<Form> w(&window);
    QPointer<Form> owner(ownerWindow);
    WindowWatch& watch = window.services().watch;
    const QString name = window.objectName();

    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    watch.modalShown(window);
    window.Form_Activate();

    bool waited = false;
    if (isUp(w)) {
        QEventLoop loop;
        ModalEnd end(*w, loop);
        watch.modalWaiting(*w);
        waited = true;
        loop.exec();
    }
    if (w) w->setWindowModality(Qt::NonModal);
    watch.modalClosed(name, waited);
    if (owner) owner->Form_Activate();
}

} // namespace zorv
