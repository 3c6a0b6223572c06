// The 26 subject pictograms of the icon links and inline icons, 32 x 32 each, drawn here:
// simple outlines of the course's subjects on a transparent ground.
#include "pictograms.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>

namespace zorv {

namespace {

const QColor kLine(40, 40, 80);
const QColor kGlass(200, 230, 255);
const QColor kLiquid(80, 160, 255);
const QColor kMetal(170, 170, 180);
const QColor kRed(210, 40, 40);
const QColor kYellow(250, 210, 40);
const QColor kGreen(40, 160, 60);
const QColor kBlue(40, 80, 200);

void quill(QPainter& p, QColor c = kLine, double w = 1.5) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void openBook(QPainter& p) {
    quill(p);
    p.setBrush(Qt::white);
    QPainterPath left;
    left.moveTo(16, 9);
    left.cubicTo(12, 6, 6, 6, 2, 8);
    left.lineTo(2, 26);
    left.cubicTo(6, 24, 12, 24, 16, 27);
    left.closeSubpath();
    p.drawPath(left);
    p.drawPath(QTransform(-1, 0, 0, 1, 32, 0).map(left));
    quill(p, kBlue, 1);
    for (int y : {12, 16, 20}) {
        p.drawLine(5, y, 13, y + 1);
        p.drawLine(19, y + 1, 27, y);
    }
}

void erlenmeyer(QPainter& p) {
    QPainterPath flask;
    flask.moveTo(12, 3);
    flask.lineTo(20, 3);
    flask.lineTo(19, 5);
    flask.lineTo(19, 12);
    flask.lineTo(28, 28);
    flask.lineTo(4, 28);
    flask.lineTo(13, 12);
    flask.lineTo(13, 5);
    flask.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawPath(flask);
    QPainterPath liquid;
    liquid.moveTo(9, 19);
    liquid.lineTo(23, 19);
    liquid.lineTo(28, 28);
    liquid.lineTo(4, 28);
    liquid.closeSubpath();
    p.setBrush(kLiquid);
    p.drawPath(liquid);
    quill(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
}

void prism(QPainter& p) {
    quill(p);
    p.setBrush(kGlass);
    p.drawPolygon(QPolygonF({{16, 5}, {27, 26}, {5, 26}}));
    quill(p, Qt::black, 1.5);
    p.drawLine(QPointF(1, 20), QPointF(11, 16));
    const std::array<QColor, 4> spectrum{kRed, kYellow, kGreen, kBlue};
    for (int i = 0; i < 4; ++i) {
        quill(p, spectrum[static_cast<size_t>(i)], 1.5);
        p.drawLine(QPointF(21, 16), QPointF(31, 16 + 3 * i));
    }
}

void atom(QPainter& p) {
    quill(p, kBlue, 1.2);
    p.setBrush(Qt::NoBrush);
    for (int a : {0, 60, 120}) {
        p.save();
        p.translate(16, 16);
        p.rotate(a);
        p.drawEllipse(QRectF(-14, -5, 28, 10));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(13, 13, 6, 6));
}

void pendulum(QPainter& p) {
    quill(p);
    p.drawLine(4, 3, 28, 3);
    quill(p, kLine, 1);
    p.drawLine(16, 3, 23, 24);
    p.setPen(QPen(kLine, 1, Qt::DashLine));
    p.drawLine(16, 3, 16, 27);
    p.drawArc(QRectF(4, -9, 24, 36), 225 * 16, 90 * 16);
    quill(p);
    p.setBrush(kMetal);
    p.drawEllipse(QRectF(19, 21, 8, 8));
}

void thermometer(QPainter& p) {
    quill(p);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(13, 2, 6, 22), 3, 3);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(10, 21, 12, 10));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(14.5, 10, 3, 13));
    quill(p, kLine, 1);
    for (int y = 6; y <= 20; y += 4)
        p.drawLine(20, y, 23, y);
}

void camera(QPainter& p) {
    quill(p);
    p.setBrush(kMetal);
    p.drawEllipse(QRectF(3, 3, 10, 10));
    p.drawEllipse(QRectF(13, 3, 10, 10));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(3, 13, 20, 12), 2, 2);
    p.drawPolygon(QPolygonF({{23, 16}, {30, 12}, {30, 26}, {23, 22}}));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
    p.drawEllipse(QRectF(16, 6, 4, 4));
}

void disk(QPainter& p) {
    QRadialGradient shine(QPointF(12, 12), 16);
    shine.setColorAt(0, QColor(240, 240, 255));
    shine.setColorAt(0.5, QColor(190, 220, 250));
    shine.setColorAt(1, QColor(230, 190, 240));
    quill(p);
    p.setBrush(shine);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(12, 12, 8, 8));
    p.setBrush(Qt::transparent);
    p.drawEllipse(QRectF(14.5, 14.5, 3, 3));
}

void testTube(QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(20);
    QPainterPath tube;
    tube.moveTo(-4, -14);
    tube.lineTo(-4, 9);
    tube.arcTo(QRectF(-4, 5, 8, 8), 180, 180);
    tube.lineTo(4, -14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 80));
    p.drawRect(QRectF(-4, 0, 8, 9));
    p.drawEllipse(QRectF(-4, 5, 8, 8));
    quill(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tube);
    p.drawLine(QPointF(-6, -14), QPointF(6, -14));
    p.restore();
}

void magnet(QPainter& p) {
    QPainterPath fer;
    fer.moveTo(4, 4);
    fer.lineTo(4, 17);
    fer.arcTo(QRectF(4, 5, 24, 24), 180, 180);
    fer.lineTo(28, 4);
    fer.lineTo(21, 4);
    fer.lineTo(21, 17);
    fer.arcTo(QRectF(11, 12, 10, 10), 0, -180);
    fer.lineTo(11, 4);
    fer.closeSubpath();
    quill(p);
    p.setBrush(kRed);
    p.drawPath(fer);
    p.setBrush(kMetal);
    p.drawRect(QRectF(4, 4, 7, 5));
    p.drawRect(QRectF(21, 4, 7, 5));
}

void bulb(QPainter& p) {
    quill(p);
    p.setBrush(kYellow);
    QPainterPath glass;
    glass.moveTo(12, 22);
    glass.cubicTo(4, 15, 6, 2, 16, 2);
    glass.cubicTo(26, 2, 28, 15, 20, 22);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setBrush(kMetal);
    p.drawRect(QRectF(12, 22, 8, 7));
    quill(p, kLine, 1);
    p.drawLine(12, 25, 20, 25);
    p.drawLine(14, 17, 16, 11);
    p.drawLine(16, 11, 18, 17);
}

void battery(QPainter& p) {
    quill(p);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(9, 8, 14, 21));
    p.setBrush(kYellow);
    p.drawRect(QRectF(9, 8, 14, 8));
    p.setBrush(kMetal);
    p.drawRect(QRectF(13, 4, 6, 4));
    quill(p, Qt::white, 1.5);
    p.drawLine(14, 22, 18, 22);
    p.drawLine(16, 20, 16, 24);
}

void lens(QPainter& p) {
    quill(p);
    p.setBrush(kGlass);
    QPainterPath l;
    l.moveTo(16, 2);
    l.quadTo(24, 16, 16, 30);
    l.quadTo(8, 16, 16, 2);
    p.drawPath(l);
    quill(p, kRed, 1);
    for (int y : {8, 16, 24}) {
        p.drawLine(1, y, 16, y);
        p.drawLine(16, y, 31, 16 + (16 - y) / 2);
    }
}

void spring(QPainter& p) {
    quill(p);
    p.drawLine(4, 3, 28, 3);
    QPainterPath spire;
    spire.moveTo(16, 3);
    spire.lineTo(16, 6);
    for (int i = 0; i < 6; ++i) {
        spire.lineTo(i % 2 ? 10 : 22, 8 + 2.5 * i);
    }
    spire.lineTo(16, 23);
    p.drawPath(spire);
    p.setBrush(kMetal);
    p.drawRect(QRectF(11, 23, 10, 7));
}

void balance(QPainter& p) {
    quill(p);
    p.drawLine(16, 4, 16, 27);
    p.drawLine(9, 28, 23, 28);
    p.drawLine(4, 8, 28, 8);
    quill(p, kLine, 1);
    p.drawLine(4, 8, 1, 18);
    p.drawLine(4, 8, 8, 18);
    p.drawLine(28, 8, 24, 18);
    p.drawLine(28, 8, 31, 18);
    quill(p);
    p.setBrush(kYellow);
    p.drawChord(QRectF(0, 14, 9, 8), 0, -180 * 16);
    p.drawChord(QRectF(23, 14, 9, 8), 0, -180 * 16);
}

void magnifier(QPainter& p) {
    quill(p, QColor(120, 70, 30), 4);
    p.drawLine(20, 20, 29, 29);
    quill(p);
    p.setBrush(kGlass);
    p.drawEllipse(QRectF(3, 3, 19, 19));
    quill(p, Qt::white, 1.5);
    p.drawArc(QRectF(6, 6, 13, 13), 100 * 16, 60 * 16);
}

void molecule(QPainter& p) {
    quill(p, kLine, 2);
    p.drawLine(16, 17, 6, 9);
    p.drawLine(16, 17, 27, 10);
    p.drawLine(16, 17, 16, 28);
    quill(p, kLine, 1);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(10, 11, 12, 12));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 4, 8, 8));
    p.drawEllipse(QRectF(23, 5, 8, 8));
    p.drawEllipse(QRectF(12, 23, 8, 8));
}

void oscilloscope(QPainter& p) {
    quill(p);
    p.setBrush(QColor(20, 60, 30));
    p.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
    quill(p, QColor(60, 120, 70), 0.5);
    for (int x = 9; x < 30; x += 7)
        p.drawLine(x, 6, x, 26);
    p.drawLine(3, 16, 29, 16);
    QPainterPath onde;
    for (int x = 3; x <= 29; ++x) {
        const double y = 16 - 7 * std::sin((x - 3) * 2 * 3.14159265 / 13);
        x == 3 ? onde.moveTo(x, y) : onde.lineTo(x, y);
    }
    quill(p, QColor(120, 255, 120), 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(onde);
}

void lightning(QPainter& p) {
    quill(p, QColor(150, 100, 0), 1);
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF({{19, 1}, {6, 18}, {15, 18}, {11, 31}, {26, 12}, {17, 12}, {22, 1}}));
}

void planet(QPainter& p) {
    quill(p);
    p.setBrush(QColor(230, 170, 80));
    p.drawEllipse(QRectF(8, 8, 16, 16));
    quill(p, QColor(120, 80, 30), 1.5);
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(16, 16);
    p.rotate(-20);
    p.drawArc(QRectF(-15, -4, 30, 8), 180 * 16, 180 * 16);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QRectF(26, 2, 4, 4));
    p.drawEllipse(QRectF(3, 26, 3, 3));
}

void stopwatch(QPainter& p) {
    quill(p);
    p.setBrush(kMetal);
    p.drawRect(QRectF(13, 1, 6, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 5, 26, 26));
    quill(p, kLine, 1);
    for (int a = 0; a < 360; a += 30) {
        const double r = a * 3.14159265 / 180;
        p.drawLine(QPointF(16 + 11 * std::sin(r), 18 - 11 * std::cos(r)),
                   QPointF(16 + 13 * std::sin(r), 18 - 13 * std::cos(r)));
    }
    quill(p, kRed, 1.5);
    p.drawLine(16, 18, 22, 11);
    quill(p, kLine, 1.5);
    p.drawLine(16, 18, 16, 9);
}

void pipette(QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(35);
    quill(p);
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(-4, -15, 8, 9), 3, 3);
    p.setBrush(kGlass);
    QPainterPath body;
    body.moveTo(-3, -6);
    body.lineTo(3, -6);
    body.lineTo(3, 8);
    body.lineTo(0.8, 13);
    body.lineTo(-0.8, 13);
    body.lineTo(-3, 8);
    body.closeSubpath();
    p.drawPath(body);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kLiquid);
    p.drawEllipse(QRectF(6, 27, 3, 4));
}

void beaker(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRect(QRectF(6, 6, 20, 23));
    p.setBrush(QColor(250, 140, 60));
    p.drawRect(QRectF(6, 16, 20, 13));
    quill(p);
    p.setBrush(Qt::NoBrush);
    QPainterPath glass;
    glass.moveTo(4, 4);
    glass.lineTo(6, 6);
    glass.lineTo(6, 29);
    glass.lineTo(26, 29);
    glass.lineTo(26, 4);
    p.drawPath(glass);
    quill(p, kLine, 1);
    for (int y = 10; y <= 24; y += 7)
        p.drawLine(20, y, 25, y);
}

void voltmeter(QPainter& p) {
    quill(p);
    p.setBrush(QColor(250, 250, 235));
    p.drawRoundedRect(QRectF(2, 4, 28, 24), 3, 3);
    p.setBrush(Qt::NoBrush);
    quill(p, kLine, 1);
    p.drawArc(QRectF(6, 9, 20, 20), 30 * 16, 120 * 16);
    quill(p, kRed, 1.5);
    p.drawLine(16, 23, 22, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawEllipse(QRectF(14, 21, 4, 4));
    p.setBrush(kRed);
    p.drawEllipse(QRectF(5, 23, 3, 3));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(24, 23, 3, 3));
}

void pencil(QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    quill(p, kLine, 1);
    p.setBrush(kYellow);
    p.drawRect(QRectF(-4, -14, 8, 20));
    p.setBrush(QColor(240, 150, 150));
    p.drawRect(QRectF(-4, -16, 8, 3));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({{-4, 6}, {4, 6}, {0, 14}}));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{-1.2, 11.5}, {1.2, 11.5}, {0, 14}}));
    p.restore();
}

void screen(QPainter& p) {
    quill(p);
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(2, 3, 28, 20), 2, 2);
    p.setBrush(QColor(30, 60, 140));
    p.drawRect(QRectF(5, 6, 22, 14));
    p.setBrush(kMetal);
    p.drawPolygon(QPolygonF({{12, 23}, {20, 23}, {22, 28}, {10, 28}}));
    quill(p, kYellow, 1.5);
    p.drawLine(7, 17, 12, 11);
    p.drawLine(12, 11, 17, 15);
    p.drawLine(17, 15, 24, 8);
}

// In list order, numbered from 1.
const std::array<std::function<void(QPainter&)>, 26> kSubjects{
    openBook,     // 1 an open book
    erlenmeyer,   // 2 a conical flask
    prism,        // 3 a prism splitting light
    atom,         // 4 an atom
    pendulum,     // 5 a pendulum
    thermometer,  // 6 a thermometer
    camera,       // 7 a film camera
    disk,         // 8 a disc
    testTube,     // 9 a test tube
    magnet,       // 10 a magnet
    bulb,         // 11 a light bulb
    battery,      // 12 a battery
    lens,         // 13 a lens and rays
    spring,       // 14 a spring with a mass
    balance,      // 15 a balance
    magnifier,    // 16 a magnifier
    molecule,     // 17 a molecule
    oscilloscope, // 18 an oscilloscope trace
    lightning,    // 19 electricity
    planet,       // 20 a planet
    stopwatch,    // 21 a stopwatch
    pipette,      // 22 a dropper
    beaker,       // 23 a beaker
    voltmeter,    // 24 a meter
    pencil,       // 25 a pencil (exercises)
    screen,       // 26 a screen (simulations)
};

} // namespace

QPixmap imageList1(int number) {
    if (number < 1 || number > static_cast<int>(kSubjects.size())) return {};
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kSubjects[static_cast<size_t>(number - 1)](p);
    return image;
}

} // namespace zorv
