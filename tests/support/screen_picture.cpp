#include "screen_picture.h"

#include "picture_compare.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>

namespace zorv::test {

void runEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage screenPicture(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

testing::AssertionResult matchesReference(const QImage& view, const QString& referencePath,
                                          double tolerance, const QString& actualPath,
                                          int threshold) {
    if (qEnvironmentVariableIsSet("ZORV_UPDATE_REFERENCE")) {
        if (!view.save(referencePath))
            return testing::AssertionFailure()
                   << "cannot write the reference " << referencePath.toStdString();
        std::fprintf(stderr, "reference written: %s\n", qPrintable(referencePath));
        return testing::AssertionSuccess();
    }
    const QImage reference(referencePath);
    if (reference.isNull())
        return testing::AssertionFailure() << "no reference picture " << referencePath.toStdString()
                                           << "; run with ZORV_UPDATE_REFERENCE=1";
    return looksLike(view, reference.convertToFormat(QImage::Format_RGB32), tolerance, actualPath,
                     threshold);
}

} // namespace zorv::test
