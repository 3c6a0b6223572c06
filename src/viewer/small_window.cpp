#include "small_window.h"

#include "platform/forms/form.h"
#include "platform/forms/screen.h"

namespace zorv {

void makeSmallWindow(Form& window, QSize inner) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QString());
    window.setFixedSize(inner);
    const Screen& screen = window.services().screen;
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize outer = inner + frame;
    window.move(static_cast<int>((screen.width() / screen.twipsPerPixelX() - outer.width()) / 2),
                static_cast<int>((screen.height() / screen.twipsPerPixelY() - outer.height()) / 2));
}

} // namespace zorv
