#include "pictogrammes.h"

#include <QPainter>
#include <QPainterPath>

namespace zorv {

QPixmap pictogrammeFleche(bool versDroite) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath fleche;
    fleche.moveTo(4, 11);
    fleche.lineTo(16, 11);
    fleche.lineTo(16, 4);
    fleche.lineTo(28, 15);
    fleche.lineTo(16, 26);
    fleche.lineTo(16, 19);
    fleche.lineTo(4, 19);
    fleche.closeSubpath();
    if (!versDroite) fleche = QTransform(-1, 0, 0, 1, 32, 0).map(fleche);
    painter.setPen(QPen(QColor(128, 64, 0), 1));
    painter.setBrush(QColor(255, 160, 64));
    painter.drawPath(fleche);
    return p;
}

QPixmap pictogrammeTest() {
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
