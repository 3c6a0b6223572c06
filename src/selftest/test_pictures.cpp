// The test window's images: arrows, validate, close, calculator, video icon, book and the
// correction marks.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zorv {

namespace {

QImage blank(int size = 32) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A round button face, the common ground of the arrows and the validate image.
void roundButton(QPainter& p, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(12, 10), 18);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 28, 28));
}

} // namespace

QImage correctionMarkPicture(bool inSolution) {
    QImage image = blank(16);
    QPainter p(&image);
    const QColor red(255, 0, 0);
    p.setPen(QPen(red, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, 13, 13);
    if (inSolution) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3.5, 8);
        tick.lineTo(6.5, 11.5);
        tick.lineTo(13, 3);
        p.drawPath(tick);
    }
    return image;
}

QImage arrowPicture(bool next) {
    QImage image = blank();
    QPainter p(&image);
    roundButton(p, QColor(0, 110, 190));
    QPainterPath head;
    head.moveTo(12, 9);
    head.lineTo(22, 16);
    head.lineTo(12, 23);
    head.closeSubpath();
    if (!next) head = QTransform(-1, 0, 0, 1, 32, 0).map(head);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
    return image;
}

QImage validatePicture() {
    QImage image = blank();
    QPainter p(&image);
    roundButton(p, QColor(0, 150, 60));
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(9, 16.5);
    tick.lineTo(14, 22);
    tick.lineTo(23, 10);
    p.drawPath(tick);
    return image;
}

QImage closePicture() {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 0, 0), 1.2));
    p.setBrush(QColor(210, 30, 30));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(22, 22));
    p.drawLine(QPointF(22, 10), QPointF(10, 22));
    return image;
}

QImage calculatorPicture() {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(90, 90, 110));
    p.drawRoundedRect(QRectF(5, 1.5, 22, 29), 3, 3);
    p.setPen(QPen(QColor(20, 60, 20), 1));
    p.setBrush(QColor(170, 210, 160));
    p.drawRect(QRectF(8, 4.5, 16, 6));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            p.setBrush(col == 3 ? QColor(240, 140, 40) : QColor(235, 235, 235));
            p.drawRect(QRectF(8 + col * 4.2, 13.5 + row * 4.2, 3, 3));
        }
    return image;
}

QImage videoPicture() {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(50, 50, 70);
    // Two reels on top of the body, the lens in front, the beam leaving it.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(body);
    for (QPointF c : {QPointF(9, 8), QPointF(20, 7)})
        p.drawEllipse(c, 5.5, 5.5);
    p.setBrush(QColor(200, 200, 210));
    for (QPointF c : {QPointF(9, 8), QPointF(20, 7)})
        p.drawEllipse(c, 1.5, 1.5);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 14, 20, 11), 2, 2);
    p.drawRect(QRectF(23, 16.5, 4, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120, 180));
    QPainterPath beam;
    beam.moveTo(27, 17);
    beam.lineTo(31, 13);
    beam.lineTo(31, 26);
    beam.lineTo(27, 22);
    beam.closeSubpath();
    p.drawPath(beam);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(8, 25), QPointF(5, 31));
    p.drawLine(QPointF(18, 25), QPointF(21, 31));
    return image;
}

QImage bookPicture() {
    QImage image = blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(Qt::white);
    QPainterPath left, right;
    left.moveTo(8, 4);
    left.quadTo(4.5, 2, 1, 3);
    left.lineTo(1, 13);
    left.quadTo(4.5, 12, 8, 14);
    left.closeSubpath();
    right = QTransform(-1, 0, 0, 1, 16, 0).map(left);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(120, 120, 160), 0.8));
    for (double y : {6.0, 8.5, 11.0}) {
        p.drawLine(QPointF(2.5, y - 1), QPointF(6.5, y));
        p.drawLine(QPointF(9.5, y), QPointF(13.5, y - 1));
    }
    return image;
}

} // namespace zorv
