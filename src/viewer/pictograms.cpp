#include "pictograms.h"

#include <QPainter>
#include <QPainterPath>

namespace zorv {

QPixmap arrowPictogram(bool pointsRight) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath withArrow;
    withArrow.moveTo(4, 11);
    withArrow.lineTo(16, 11);
    withArrow.lineTo(16, 4);
    withArrow.lineTo(28, 15);
    withArrow.lineTo(16, 26);
    withArrow.lineTo(16, 19);
    withArrow.lineTo(4, 19);
    withArrow.closeSubpath();
    if (!pointsRight) withArrow = QTransform(-1, 0, 0, 1, 32, 0).map(withArrow);
    painter.setPen(QPen(QColor(128, 64, 0), 1));
    painter.setBrush(QColor(255, 160, 64));
    painter.drawPath(withArrow);
    return p;
}

QPixmap testPictogram() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(3, 6, 12, 20);
    painter.drawRect(17, 6, 12, 20);
    painter.setPen(QPen(QColor(0, 128, 0), 3));
    painter.drawLine(9, 16, 14, 22);
    painter.drawLine(14, 22, 24, 10);
    return p;
}

} // namespace zorv
