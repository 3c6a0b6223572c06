#include "key_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zorv {

namespace {

QFont pictureFont(const char* family, double pixels, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(static_cast<int>(pixels));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A base and its exponent, centred together in the image.
void drawPower(QImage& image, const QString& base, bool baseItalic, const QString& exponent,
               bool exponentItalic) {
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont baseFont = baseItalic ? pictureFont("Liberation Serif", 15, true)
                                      : pictureFont("Liberation Sans", 13, false);
    const QFont exponentFont = exponentItalic ? pictureFont("Liberation Serif", 11, true)
                                              : pictureFont("Liberation Sans", 10, false);
    const QFontMetricsF baseMetrics(baseFont);
    const QFontMetricsF exponentMetrics(exponentFont);
    const double baseWidth = baseMetrics.horizontalAdvance(base);
    const double gap = baseItalic ? 1 : 0.5;
    const double width = baseWidth + gap + exponentMetrics.horizontalAdvance(exponent);
    const double left = (image.width() - width) / 2;
    const double baseline = image.height() / 2.0 + baseMetrics.capHeight() / 2 + 1;
    p.setPen(Qt::black);
    p.setFont(baseFont);
    p.drawText(QPointF(left, baseline), base);
    p.setFont(exponentFont);
    p.drawText(QPointF(left + baseWidth + gap, baseline - baseMetrics.capHeight() * 0.6), exponent);
}

} // namespace

QImage keyPicture(KeyPicture picture, int width, int height) {
    if (picture == KeyPicture::None) return {};
    // The key's face less its raised border.
    QImage image(width - 4, height - 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    switch (picture) {
    case KeyPicture::Square:
        drawPower(image, QStringLiteral("x"), true, QStringLiteral("2"), false);
        break;
    case KeyPicture::Power:
        drawPower(image, QStringLiteral("x"), true, QStringLiteral("y"), true);
        break;
    case KeyPicture::TenPower:
        drawPower(image, QStringLiteral("10"), false, QStringLiteral("x"), true);
        break;
    case KeyPicture::ExpPower:
        drawPower(image, QStringLiteral("e"), true, QStringLiteral("x"), true);
        break;
    case KeyPicture::None:
        break;
    }
    return image;
}

QImage keyPointerImage() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A small key, lower right.
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(255, 224, 192));
    p.drawRoundedRect(QRectF(14.5, 17.5, 14, 11), 2, 2);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(QPointF(16, 27), QPointF(27.5, 27));
    p.drawLine(QPointF(27.5, 19), QPointF(27.5, 27));
    // The arrow, its tip the hot spot.
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(11, 19);
    arrow.lineTo(8, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image;
}

QCursor keyPointer() {
    return QCursor(QPixmap::fromImage(keyPointerImage()), 1, 1);
}

QIcon calculatorIcon() {
    QIcon icon;
    for (int size : {16, 32}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        const double u = size / 16.0;
        p.scale(u, u);
        p.setPen(QPen(Qt::black, 1 / u));
        p.setBrush(QColor(0, 192, 192));
        p.drawRect(QRectF(2.5, 0.5, 11, 15));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(4, 2, 8, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 255, 0));
        p.drawRect(QRectF(9, 3, 2, 1));
        p.setBrush(QColor(255, 224, 192));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                p.drawRect(QRectF(4 + column * 3, 7 + row * 3, 2, 2));
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace zorv
