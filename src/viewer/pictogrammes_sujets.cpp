// The 26 subject pictograms of the icon links and inline icons, 32 x 32 each, drawn here:
// simple outlines of the course's subjects on a transparent ground.
#include "pictogrammes.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>

namespace zorv {

namespace {

const QColor kTrait(40, 40, 80);
const QColor kVerre(200, 230, 255);
const QColor kLiquide(80, 160, 255);
const QColor kMetal(170, 170, 180);
const QColor kRouge(210, 40, 40);
const QColor kJaune(250, 210, 40);
const QColor kVert(40, 160, 60);
const QColor kBleu(40, 80, 200);

void plume(QPainter& p, QColor c = kTrait, double w = 1.5) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void livreOuvert(QPainter& p) {
    plume(p);
    p.setBrush(Qt::white);
    QPainterPath left;
    left.moveTo(16, 9);
    left.cubicTo(12, 6, 6, 6, 2, 8);
    left.lineTo(2, 26);
    left.cubicTo(6, 24, 12, 24, 16, 27);
    left.closeSubpath();
    p.drawPath(left);
    p.drawPath(QTransform(-1, 0, 0, 1, 32, 0).map(left));
    plume(p, kBleu, 1);
    for (int y : {12, 16, 20}) {
        p.drawLine(5, y, 13, y + 1);
        p.drawLine(19, y + 1, 27, y);
    }
}

void erlenmeyer(QPainter& p) {
    QPainterPath fiole;
    fiole.moveTo(12, 3);
    fiole.lineTo(20, 3);
    fiole.lineTo(19, 5);
    fiole.lineTo(19, 12);
    fiole.lineTo(28, 28);
    fiole.lineTo(4, 28);
    fiole.lineTo(13, 12);
    fiole.lineTo(13, 5);
    fiole.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kVerre);
    p.drawPath(fiole);
    QPainterPath liquide;
    liquide.moveTo(9, 19);
    liquide.lineTo(23, 19);
    liquide.lineTo(28, 28);
    liquide.lineTo(4, 28);
    liquide.closeSubpath();
    p.setBrush(kLiquide);
    p.drawPath(liquide);
    plume(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fiole);
}

void prisme(QPainter& p) {
    plume(p);
    p.setBrush(kVerre);
    p.drawPolygon(QPolygonF({{16, 5}, {27, 26}, {5, 26}}));
    plume(p, Qt::black, 1.5);
    p.drawLine(QPointF(1, 20), QPointF(11, 16));
    const std::array<QColor, 4> spectre{kRouge, kJaune, kVert, kBleu};
    for (int i = 0; i < 4; ++i) {
        plume(p, spectre[static_cast<size_t>(i)], 1.5);
        p.drawLine(QPointF(21, 16), QPointF(31, 16 + 3 * i));
    }
}

void atome(QPainter& p) {
    plume(p, kBleu, 1.2);
    p.setBrush(Qt::NoBrush);
    for (int a : {0, 60, 120}) {
        p.save();
        p.translate(16, 16);
        p.rotate(a);
        p.drawEllipse(QRectF(-14, -5, 28, 10));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kRouge);
    p.drawEllipse(QRectF(13, 13, 6, 6));
}

void pendule(QPainter& p) {
    plume(p);
    p.drawLine(4, 3, 28, 3);
    plume(p, kTrait, 1);
    p.drawLine(16, 3, 23, 24);
    p.setPen(QPen(kTrait, 1, Qt::DashLine));
    p.drawLine(16, 3, 16, 27);
    p.drawArc(QRectF(4, -9, 24, 36), 225 * 16, 90 * 16);
    plume(p);
    p.setBrush(kMetal);
    p.drawEllipse(QRectF(19, 21, 8, 8));
}

void thermometre(QPainter& p) {
    plume(p);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(13, 2, 6, 22), 3, 3);
    p.setBrush(kRouge);
    p.drawEllipse(QRectF(10, 21, 12, 10));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(14.5, 10, 3, 13));
    plume(p, kTrait, 1);
    for (int y = 6; y <= 20; y += 4)
        p.drawLine(20, y, 23, y);
}

void camera(QPainter& p) {
    plume(p);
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

void disque(QPainter& p) {
    QRadialGradient reflet(QPointF(12, 12), 16);
    reflet.setColorAt(0, QColor(240, 240, 255));
    reflet.setColorAt(0.5, QColor(190, 220, 250));
    reflet.setColorAt(1, QColor(230, 190, 240));
    plume(p);
    p.setBrush(reflet);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(12, 12, 8, 8));
    p.setBrush(Qt::transparent);
    p.drawEllipse(QRectF(14.5, 14.5, 3, 3));
}

void tubeEssai(QPainter& p) {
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
    plume(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tube);
    p.drawLine(QPointF(-6, -14), QPointF(6, -14));
    p.restore();
}

void aimant(QPainter& p) {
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
    plume(p);
    p.setBrush(kRouge);
    p.drawPath(fer);
    p.setBrush(kMetal);
    p.drawRect(QRectF(4, 4, 7, 5));
    p.drawRect(QRectF(21, 4, 7, 5));
}

void ampoule(QPainter& p) {
    plume(p);
    p.setBrush(kJaune);
    QPainterPath verre;
    verre.moveTo(12, 22);
    verre.cubicTo(4, 15, 6, 2, 16, 2);
    verre.cubicTo(26, 2, 28, 15, 20, 22);
    verre.closeSubpath();
    p.drawPath(verre);
    p.setBrush(kMetal);
    p.drawRect(QRectF(12, 22, 8, 7));
    plume(p, kTrait, 1);
    p.drawLine(12, 25, 20, 25);
    p.drawLine(14, 17, 16, 11);
    p.drawLine(16, 11, 18, 17);
}

void pile(QPainter& p) {
    plume(p);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(9, 8, 14, 21));
    p.setBrush(kJaune);
    p.drawRect(QRectF(9, 8, 14, 8));
    p.setBrush(kMetal);
    p.drawRect(QRectF(13, 4, 6, 4));
    plume(p, Qt::white, 1.5);
    p.drawLine(14, 22, 18, 22);
    p.drawLine(16, 20, 16, 24);
}

void lentille(QPainter& p) {
    plume(p);
    p.setBrush(kVerre);
    QPainterPath l;
    l.moveTo(16, 2);
    l.quadTo(24, 16, 16, 30);
    l.quadTo(8, 16, 16, 2);
    p.drawPath(l);
    plume(p, kRouge, 1);
    for (int y : {8, 16, 24}) {
        p.drawLine(1, y, 16, y);
        p.drawLine(16, y, 31, 16 + (16 - y) / 2);
    }
}

void ressort(QPainter& p) {
    plume(p);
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
    plume(p);
    p.drawLine(16, 4, 16, 27);
    p.drawLine(9, 28, 23, 28);
    p.drawLine(4, 8, 28, 8);
    plume(p, kTrait, 1);
    p.drawLine(4, 8, 1, 18);
    p.drawLine(4, 8, 8, 18);
    p.drawLine(28, 8, 24, 18);
    p.drawLine(28, 8, 31, 18);
    plume(p);
    p.setBrush(kJaune);
    p.drawChord(QRectF(0, 14, 9, 8), 0, -180 * 16);
    p.drawChord(QRectF(23, 14, 9, 8), 0, -180 * 16);
}

void loupe(QPainter& p) {
    plume(p, QColor(120, 70, 30), 4);
    p.drawLine(20, 20, 29, 29);
    plume(p);
    p.setBrush(kVerre);
    p.drawEllipse(QRectF(3, 3, 19, 19));
    plume(p, Qt::white, 1.5);
    p.drawArc(QRectF(6, 6, 13, 13), 100 * 16, 60 * 16);
}

void molecule(QPainter& p) {
    plume(p, kTrait, 2);
    p.drawLine(16, 17, 6, 9);
    p.drawLine(16, 17, 27, 10);
    p.drawLine(16, 17, 16, 28);
    plume(p, kTrait, 1);
    p.setBrush(kRouge);
    p.drawEllipse(QRectF(10, 11, 12, 12));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 4, 8, 8));
    p.drawEllipse(QRectF(23, 5, 8, 8));
    p.drawEllipse(QRectF(12, 23, 8, 8));
}

void oscilloscope(QPainter& p) {
    plume(p);
    p.setBrush(QColor(20, 60, 30));
    p.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
    plume(p, QColor(60, 120, 70), 0.5);
    for (int x = 9; x < 30; x += 7)
        p.drawLine(x, 6, x, 26);
    p.drawLine(3, 16, 29, 16);
    QPainterPath onde;
    for (int x = 3; x <= 29; ++x) {
        const double y = 16 - 7 * std::sin((x - 3) * 2 * 3.14159265 / 13);
        x == 3 ? onde.moveTo(x, y) : onde.lineTo(x, y);
    }
    plume(p, QColor(120, 255, 120), 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(onde);
}

void eclair(QPainter& p) {
    plume(p, QColor(150, 100, 0), 1);
    p.setBrush(kJaune);
    p.drawPolygon(QPolygonF({{19, 1}, {6, 18}, {15, 18}, {11, 31}, {26, 12}, {17, 12}, {22, 1}}));
}

void planete(QPainter& p) {
    plume(p);
    p.setBrush(QColor(230, 170, 80));
    p.drawEllipse(QRectF(8, 8, 16, 16));
    plume(p, QColor(120, 80, 30), 1.5);
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(16, 16);
    p.rotate(-20);
    p.drawArc(QRectF(-15, -4, 30, 8), 180 * 16, 180 * 16);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kJaune);
    p.drawEllipse(QRectF(26, 2, 4, 4));
    p.drawEllipse(QRectF(3, 26, 3, 3));
}

void chronometre(QPainter& p) {
    plume(p);
    p.setBrush(kMetal);
    p.drawRect(QRectF(13, 1, 6, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 5, 26, 26));
    plume(p, kTrait, 1);
    for (int a = 0; a < 360; a += 30) {
        const double r = a * 3.14159265 / 180;
        p.drawLine(QPointF(16 + 11 * std::sin(r), 18 - 11 * std::cos(r)),
                   QPointF(16 + 13 * std::sin(r), 18 - 13 * std::cos(r)));
    }
    plume(p, kRouge, 1.5);
    p.drawLine(16, 18, 22, 11);
    plume(p, kTrait, 1.5);
    p.drawLine(16, 18, 16, 9);
}

void pipette(QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(35);
    plume(p);
    p.setBrush(kRouge);
    p.drawRoundedRect(QRectF(-4, -15, 8, 9), 3, 3);
    p.setBrush(kVerre);
    QPainterPath corps;
    corps.moveTo(-3, -6);
    corps.lineTo(3, -6);
    corps.lineTo(3, 8);
    corps.lineTo(0.8, 13);
    corps.lineTo(-0.8, 13);
    corps.lineTo(-3, 8);
    corps.closeSubpath();
    p.drawPath(corps);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kLiquide);
    p.drawEllipse(QRectF(6, 27, 3, 4));
}

void becher(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kVerre);
    p.drawRect(QRectF(6, 6, 20, 23));
    p.setBrush(QColor(250, 140, 60));
    p.drawRect(QRectF(6, 16, 20, 13));
    plume(p);
    p.setBrush(Qt::NoBrush);
    QPainterPath verre;
    verre.moveTo(4, 4);
    verre.lineTo(6, 6);
    verre.lineTo(6, 29);
    verre.lineTo(26, 29);
    verre.lineTo(26, 4);
    p.drawPath(verre);
    plume(p, kTrait, 1);
    for (int y = 10; y <= 24; y += 7)
        p.drawLine(20, y, 25, y);
}

void voltmetre(QPainter& p) {
    plume(p);
    p.setBrush(QColor(250, 250, 235));
    p.drawRoundedRect(QRectF(2, 4, 28, 24), 3, 3);
    p.setBrush(Qt::NoBrush);
    plume(p, kTrait, 1);
    p.drawArc(QRectF(6, 9, 20, 20), 30 * 16, 120 * 16);
    plume(p, kRouge, 1.5);
    p.drawLine(16, 23, 22, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrait);
    p.drawEllipse(QRectF(14, 21, 4, 4));
    p.setBrush(kRouge);
    p.drawEllipse(QRectF(5, 23, 3, 3));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(24, 23, 3, 3));
}

void crayon(QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    plume(p, kTrait, 1);
    p.setBrush(kJaune);
    p.drawRect(QRectF(-4, -14, 8, 20));
    p.setBrush(QColor(240, 150, 150));
    p.drawRect(QRectF(-4, -16, 8, 3));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({{-4, 6}, {4, 6}, {0, 14}}));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{-1.2, 11.5}, {1.2, 11.5}, {0, 14}}));
    p.restore();
}

void ecran(QPainter& p) {
    plume(p);
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(2, 3, 28, 20), 2, 2);
    p.setBrush(QColor(30, 60, 140));
    p.drawRect(QRectF(5, 6, 22, 14));
    p.setBrush(kMetal);
    p.drawPolygon(QPolygonF({{12, 23}, {20, 23}, {22, 28}, {10, 28}}));
    plume(p, kJaune, 1.5);
    p.drawLine(7, 17, 12, 11);
    p.drawLine(12, 11, 17, 15);
    p.drawLine(17, 15, 24, 8);
}

// In list order, numbered from 1.
const std::array<std::function<void(QPainter&)>, 26> kSujets{
    livreOuvert,  // 1 an open book
    erlenmeyer,   // 2 a conical flask
    prisme,       // 3 a prism splitting light
    atome,        // 4 an atom
    pendule,      // 5 a pendulum
    thermometre,  // 6 a thermometer
    camera,       // 7 a film camera
    disque,       // 8 a disc
    tubeEssai,    // 9 a test tube
    aimant,       // 10 a magnet
    ampoule,      // 11 a light bulb
    pile,         // 12 a battery
    lentille,     // 13 a lens and rays
    ressort,      // 14 a spring with a mass
    balance,      // 15 a balance
    loupe,        // 16 a magnifier
    molecule,     // 17 a molecule
    oscilloscope, // 18 an oscilloscope trace
    eclair,       // 19 electricity
    planete,      // 20 a planet
    chronometre,  // 21 a stopwatch
    pipette,      // 22 a dropper
    becher,       // 23 a beaker
    voltmetre,    // 24 a meter
    crayon,       // 25 a pencil (exercises)
    ecran,        // 26 a screen (simulations)
};

} // namespace

QPixmap imageListe1(int numero) {
    if (numero < 1 || numero > static_cast<int>(kSujets.size())) return {};
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kSujets[static_cast<size_t>(numero - 1)](p);
    return image;
}

} // namespace zorv
