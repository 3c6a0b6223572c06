// The 7 small button pictures of the icon links with a tooltip and of the floating-menu
// buttons (81 x 14, a word on a colour gradient), and the link cursor: drawn here.
#include "pictograms.h"

#include <QCursor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace zorv {

namespace {

enum class Mark { None, Camera, Book };

struct Button {
    const char* word;
    QColor from, to; // gradient, left to right
    Mark mark;
};

const std::array<Button, 7> kButtons{{
    {"vidéo", QColor(20, 40, 140), QColor(120, 170, 255), Mark::Camera},
    {"exercice", QColor(10, 90, 30), QColor(120, 220, 120), Mark::None},
    {"le cours", QColor(150, 60, 0), QColor(255, 190, 90), Mark::Book},
    {"le cours", QColor(90, 20, 110), QColor(220, 150, 240), Mark::Book},
    {"objectifs", QColor(140, 10, 20), QColor(250, 130, 120), Mark::None},
    {"exercices", QColor(0, 90, 100), QColor(110, 220, 220), Mark::None},
    {"vidéos", QColor(60, 60, 70), QColor(190, 190, 210), Mark::Camera},
}};

// A 12 x 10 sign at the left end of the button.
void mark(QPainter& p, Mark s) {
    p.setPen(QPen(Qt::white, 1));
    if (s == Mark::Camera) {
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRectF(2, 1.5, 4, 4));
        p.drawEllipse(QRectF(6, 1.5, 4, 4));
        p.drawRect(QRectF(2, 6, 8, 5));
        p.drawPolygon(QPolygonF({{10, 8}, {13, 6}, {13, 11}}));
    } else if (s == Mark::Book) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawRect(QRectF(1.5, 3, 5, 8));
        p.drawRect(QRectF(6.5, 3, 5, 8));
    }
}

} // namespace

QPixmap imageList2(int number) {
    if (number < 1 || number > static_cast<int>(kButtons.size())) return {};
    const Button& b = kButtons[static_cast<size_t>(number - 1)];
    QPixmap image(81, 14);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 81, 0);
    background.setColorAt(0, b.from);
    background.setColorAt(1, b.to);
    p.fillRect(image.rect(), background);
    p.setPen(QPen(b.from.darker(150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 80, 13));
    mark(p, b.mark);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    const QRectF zone(b.mark == Mark::None ? 2 : 15, 0, b.mark == Mark::None ? 77 : 64, 14);
    const QString word = QString::fromUtf8(b.word);
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(zone.translated(1, 1), Qt::AlignCenter, word);
    p.setPen(Qt::white);
    p.drawText(zone, Qt::AlignCenter, word);
    return image;
}

QCursor linkCursor() {
    // A hand pointing up, its fingertip the hot spot.
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath main;
    main.moveTo(9, 2);
    main.cubicTo(9, 0.5, 12, 0.5, 12, 2);
    main.lineTo(12, 11);
    main.cubicTo(12, 9.5, 15, 9.5, 15, 11);
    main.lineTo(15, 12);
    main.cubicTo(15, 10.5, 18, 10.5, 18, 12);
    main.lineTo(18, 13);
    main.cubicTo(18, 11.5, 21, 11.5, 21, 13);
    main.lineTo(21, 21);
    main.cubicTo(21, 25, 19, 27, 18, 28);
    main.lineTo(10, 28);
    main.cubicTo(8, 26, 4, 21, 3, 18);
    main.cubicTo(2, 16, 4, 14.5, 6, 16);
    main.lineTo(9, 19);
    main.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(main);
    p.setPen(QPen(Qt::black, 0.8));
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
    p.drawLine(QPointF(15, 12), QPointF(15, 17));
    p.drawLine(QPointF(18, 13), QPointF(18, 17));
    p.end();
    return QCursor(image, 10, 1);
}

} // namespace zorv
