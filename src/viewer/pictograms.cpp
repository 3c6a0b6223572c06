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

QPixmap buttonPictogram(const QString& button) {
    struct Drawing {
        const char* button;
        char16_t mark;
        QColor colour;
    };
    static const Drawing drawings[] = {
        {"Command2", u'\u2302', QColor(176, 96, 0)},       // house
        {"command5", u'\u2697', QColor(0, 128, 64)},       // alembic
        {"command6", u'\u269B', QColor(0, 64, 176)},       // atom
        {"command4", u'\u2315', QColor(64, 64, 64)},       // search
        {"avant", u'\u25C0', QColor(0, 96, 160)},          // back
        {"apres", u'\u25B6', QColor(0, 96, 160)},          // forward
        {"CommandIMPRIME", u'\u25A4', QColor(64, 64, 64)}, // page
        {"Command12", u'@', QColor(0, 96, 160)},
        {"Command8", u'\u21BB', QColor(0, 128, 64)},  // update
        {"Command3", u'\u00B1', QColor(128, 0, 128)}, // calculator
        {"Command10", u'?', QColor(0, 64, 176)},
        {"Command13", u'\u2605', QColor(208, 160, 0)}, // star
        {"Command14", u'\u2716', QColor(176, 0, 0)},   // quit
    };
    for (const Drawing& d : drawings) {
        if (button != QLatin1String(d.button)) continue;
        QPixmap p(20, 20);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(d.colour);
        painter.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QString(QChar(d.mark)));
        return p;
    }
    return {};
}

} // namespace zorv
