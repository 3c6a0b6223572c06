#include "picture_compare.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace zorv::test {

PictureDifference comparePictures(const QImage& a, const QImage& b, int threshold) {
    PictureDifference d;
    if (a.size() != b.size() || a.isNull()) return d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    d.worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int diff = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                       std::abs(qGreen(p[col]) - qGreen(q[col])),
                                       std::abs(qBlue(p[col]) - qBlue(q[col]))});
            d.worst = std::max(d.worst, diff);
            if (diff > threshold) ++differing;
        }
    }
    d.share = static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
    return d;
}

testing::AssertionResult looksLike(const QImage& drawn, const QImage& reference, double tolerance,
                                   const QString& actualPath, int threshold) {
    const PictureDifference d = comparePictures(drawn, reference, threshold);
    if (d.share <= tolerance) {
        QFile::remove(actualPath);
        return testing::AssertionSuccess();
    }
    drawn.save(actualPath);
    return testing::AssertionFailure()
           << d.share * 100 << "% of the pixels differ (worst " << d.worst << "), size "
           << drawn.width() << "x" << drawn.height() << " against " << reference.width() << "x"
           << reference.height() << "; drawing written to " << actualPath.toStdString();
}

namespace {

QString pdftoppm() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
}

} // namespace

bool canRasterisePdf() {
    return !pdftoppm().isEmpty();
}

QImage pdfPage(const QString& pdf, int dpi, QSize size) {
    const QString program = pdftoppm();
    if (program.isEmpty()) return {};
    QTemporaryDir dir;
    QStringList arguments{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                          QStringLiteral("-singlefile")};
    if (size.isValid())
        arguments << QStringLiteral("-x") << QStringLiteral("0") << QStringLiteral("-y")
                  << QStringLiteral("0") << QStringLiteral("-W") << QString::number(size.width())
                  << QStringLiteral("-H") << QString::number(size.height());
    arguments << pdf << dir.filePath(QStringLiteral("page"));
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0)
        return {};
    return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

} // namespace zorv::test
