// The pictures of the seven video transport buttons, 24 x 24 (360 twips): a white sign on a
// rounded blue button.
#include "video_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zorv {

namespace {

void triangle(QPainter& p, double left, double right, double half, bool pointsRight) {
    const double tip = pointsRight ? right : left, base = pointsRight ? left : right;
    p.drawPolygon(QPolygonF({{base, 12 - half}, {tip, 12}, {base, 12 + half}}));
}

void bar(QPainter& p, double left, double width) {
    p.drawRect(QRectF(left, 7, width, 10));
}

} // namespace

QPixmap transportPicture(int index) {
    if (index < 0 || index > 6) return {};
    QPixmap image(24, 24);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 24);
    shade.setColorAt(0, QColor(110, 150, 215));
    shade.setColorAt(1, QColor(20, 50, 130));
    p.setPen(QPen(QColor(15, 35, 90), 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (index) {
    case 0: // play
        triangle(p, 8, 18, 6, true);
        break;
    case 1: // next frame
        triangle(p, 6, 14, 5, true);
        bar(p, 15, 3);
        break;
    case 2: // pause
        bar(p, 7, 3.5);
        bar(p, 13.5, 3.5);
        break;
    case 3: // stop
        p.drawRect(QRectF(7, 7, 10, 10));
        break;
    case 4: // previous frame
        bar(p, 6, 3);
        triangle(p, 10, 18, 5, false);
        break;
    case 5: // to the end
        triangle(p, 4, 11, 5, true);
        triangle(p, 10, 17, 5, true);
        bar(p, 17, 2.5);
        break;
    case 6: // back to the start
        bar(p, 4.5, 2.5);
        triangle(p, 7, 14, 5, false);
        triangle(p, 13, 20, 5, false);
        break;
    }
    return image;
}

} // namespace zorv
