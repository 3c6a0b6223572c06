// The pictures above the captions of the top bar's buttons: one drawing each, in a 20 x 20
// box, drawn anew at whatever size and device pixel ratio the button shows them, so that they
// stay crisp on any screen. A disabled button shows its drawing greyed.
#include "pictograms.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zorv {

namespace {

enum class Subject {
    Contents,
    Chemistry,
    Physics,
    Search,
    Back,
    Forward,
    Print,
    Internet,
    Update,
    Calculator,
    Help,
    Credits,
    Quit
};

struct BarButton {
    const char* name;
    Subject subject;
};

const BarButton kBar[] = {
    {"Command2", Subject::Contents},    {"command5", Subject::Chemistry},
    {"command6", Subject::Physics},     {"command4", Subject::Search},
    {"avant", Subject::Back},           {"apres", Subject::Forward},
    {"CommandIMPRIME", Subject::Print}, {"Command12", Subject::Internet},
    {"Command8", Subject::Update},      {"Command3", Subject::Calculator},
    {"Command10", Subject::Help},       {"Command13", Subject::Credits},
    {"Command14", Subject::Quit},
};

const QColor kInk(40, 40, 60);

QPen pen(const QColor& c, double width = 1.2) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void contents(QPainter& p) {
    p.setPen(pen(QColor(0, 0, 128)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 1.5, 12, 17), 1, 1);
    for (int i = 0; i < 4; ++i) {
        const double y = 5.5 + i * 3.5;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 0));
        p.drawEllipse(QPointF(7, y), 1, 1);
        p.setPen(pen(QColor(0, 0, 128), 1));
        p.drawLine(QPointF(9.5, y), QPointF(i % 2 ? 12.5 : 14, y));
    }
}

void chemistry(QPainter& p) {
    QPainterPath flask;
    flask.moveTo(8, 1.5);
    flask.lineTo(8, 7);
    flask.lineTo(3, 16.5);
    flask.quadTo(2.5, 18.5, 4.5, 18.5);
    flask.lineTo(15.5, 18.5);
    flask.quadTo(17.5, 18.5, 17, 16.5);
    flask.lineTo(12, 7);
    flask.lineTo(12, 1.5);
    QPainterPath liquid;
    liquid.moveTo(5.4, 12);
    liquid.lineTo(14.6, 12);
    liquid.lineTo(17, 16.5);
    liquid.quadTo(17.5, 18.5, 15.5, 18.5);
    liquid.lineTo(4.5, 18.5);
    liquid.quadTo(2.5, 18.5, 3, 16.5);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 240, 255));
    p.drawPath(flask);
    p.setBrush(QColor(40, 170, 80));
    p.drawPath(liquid);
    p.setBrush(QColor(200, 255, 210));
    p.drawEllipse(QPointF(8.5, 15), 1, 1);
    p.drawEllipse(QPointF(11.5, 16.5), 0.8, 0.8);
    p.drawEllipse(QPointF(10.5, 9.5), 0.7, 0.7);
    p.setPen(pen(kInk));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    p.drawLine(QPointF(7, 1.5), QPointF(13, 1.5));
}

void physics(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(0, 70, 180), 1.1));
    for (int angle : {0, 60, 120}) {
        p.save();
        p.translate(10, 10);
        p.rotate(angle);
        p.drawEllipse(QPointF(0, 0), 8.5, 3.2);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(10, 10), 2, 2);
    p.setBrush(QColor(0, 70, 180));
    p.drawEllipse(QPointF(18.5, 10), 1.1, 1.1);
    p.drawEllipse(QPointF(10 - 4.25, 10 - 7.36), 1.1, 1.1);
}

void search(QPainter& p) {
    p.setPen(QPen(QColor(120, 70, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
    p.setPen(pen(kInk, 1.6));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(8, 8), 5.8, 5.8);
    p.setPen(pen(Qt::white, 1.2));
    p.drawArc(QRectF(4.5, 4.5, 7, 7), 100 * 16, 70 * 16);
}

QPainterPath arrowPointingRight() {
    QPainterPath a;
    a.moveTo(2, 7.5);
    a.lineTo(10, 7.5);
    a.lineTo(10, 3);
    a.lineTo(18, 10);
    a.lineTo(10, 17);
    a.lineTo(10, 12.5);
    a.lineTo(2, 12.5);
    a.closeSubpath();
    return a;
}

void arrow(QPainter& p, bool right) {
    QPainterPath a = arrowPointingRight();
    if (!right) a = QTransform(-1, 0, 0, 1, 20, 0).map(a);
    QLinearGradient fill(0, 3, 0, 17);
    fill.setColorAt(0, QColor(90, 170, 255));
    fill.setColorAt(1, QColor(0, 70, 170));
    p.setPen(pen(QColor(0, 40, 110), 1));
    p.setBrush(fill);
    p.drawPath(a);
}

void print(QPainter& p) {
    p.setPen(pen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 6)); // sheet going in
    p.setBrush(QColor(150, 155, 170));
    p.drawRoundedRect(QRectF(1.5, 6.5, 17, 8), 1.5, 1.5);
    p.setBrush(QColor(60, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(15.5, 9), 0.9, 0.9);
    p.setPen(pen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 11.5, 11, 7)); // printed sheet
    p.setPen(pen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(6.5, 14), QPointF(13.5, 14));
    p.drawLine(QPointF(6.5, 16.3), QPointF(11.5, 16.3));
}

void internet(QPainter& p) {
    QRadialGradient sea(QPointF(7.5, 7), 10);
    sea.setColorAt(0, QColor(130, 200, 255));
    sea.setColorAt(1, QColor(20, 90, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    p.setPen(pen(QColor(235, 245, 255), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 3.5, 8.5);
    p.drawLine(QPointF(10, 1.5), QPointF(10, 18.5));
    p.drawLine(QPointF(1.5, 10), QPointF(18.5, 10));
    p.drawLine(QPointF(3, 5.5), QPointF(17, 5.5));
    p.drawLine(QPointF(3, 14.5), QPointF(17, 14.5));
    p.setPen(pen(QColor(0, 50, 130), 1));
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
}

void update(QPainter& p) {
    const QColor green(20, 140, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(green, 2.2, Qt::SolidLine, Qt::FlatCap));
    const QRectF ring(3.5, 3.5, 13, 13);
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    // An arrowhead at the end of each arc, turning the same way.
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    for (double a : {160.0, 340.0}) {
        const double r = a * M_PI / 180;
        const QPointF end(10 + 6.5 * std::cos(r), 10 - 6.5 * std::sin(r));
        const QPointF along(std::sin(r), std::cos(r)); // the way the arc runs on
        const QPointF out(std::cos(r), -std::sin(r));
        p.drawPolygon(QPolygonF(
            {end + along * 3.2, end + out * 2.8 - along * 0.5, end - out * 2.8 - along * 0.5}));
    }
}

void calculator(QPainter& p) {
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(110, 115, 130));
    p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.8, 1.8);
    p.setBrush(QColor(200, 235, 190));
    p.drawRect(QRectF(5.5, 3.5, 9, 3.5));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 2 && col == 2 ? QColor(240, 140, 40) : QColor(240, 240, 245));
            p.drawRoundedRect(QRectF(5.3 + col * 3.3, 8.8 + row * 3.1, 2.5, 2.2), 0.5, 0.5);
        }
}

void help(QPainter& p) {
    QRadialGradient disc(QPointF(8, 7), 10);
    disc.setColorAt(0, QColor(90, 160, 255));
    disc.setColorAt(1, QColor(0, 60, 170));
    p.setPen(pen(QColor(0, 40, 120), 1));
    p.setBrush(disc);
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    QPainterPath mark;
    mark.moveTo(7, 7.5);
    mark.cubicTo(7, 3.5, 13, 3.5, 13, 7.5);
    mark.cubicTo(13, 9.5, 10, 9.8, 10, 12);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 15.3), 1.4, 1.4);
}

void credits(QPainter& p) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.6 : 8.8;
        const double a = (-90 + 36 * i) * M_PI / 180;
        star << QPointF(10 + r * std::cos(a), 10.8 + r * std::sin(a));
    }
    QLinearGradient gold(0, 2, 0, 18);
    gold.setColorAt(0, QColor(255, 230, 90));
    gold.setColorAt(1, QColor(230, 150, 0));
    p.setPen(pen(QColor(150, 90, 0), 1));
    p.setBrush(gold);
    p.drawPolygon(star);
}

void quit(QPainter& p) {
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(2.5, 1.5, 9, 17)); // the doorway
    QPolygonF door({{2.5, 1.5}, {8, 3}, {8, 20}, {2.5, 18.5}});
    p.setBrush(QColor(180, 110, 50));
    p.drawPolygon(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(QPointF(7, 11), 0.8, 0.8);
    // The forward button's arrow, smaller, leaving by the door.
    const QPainterPath out = QTransform(0.56, 0, 0, 0.64, 9, 3.6).map(arrowPointingRight());
    p.setPen(pen(QColor(120, 0, 0), 0.9));
    p.setBrush(QColor(220, 30, 30));
    p.drawPath(out);
}

void draw(QPainter& p, Subject s) {
    switch (s) {
    case Subject::Contents:
        return contents(p);
    case Subject::Chemistry:
        return chemistry(p);
    case Subject::Physics:
        return physics(p);
    case Subject::Search:
        return search(p);
    case Subject::Back:
        return arrow(p, false);
    case Subject::Forward:
        return arrow(p, true);
    case Subject::Print:
        return print(p);
    case Subject::Internet:
        return internet(p);
    case Subject::Update:
        return update(p);
    case Subject::Calculator:
        return calculator(p);
    case Subject::Help:
        return help(p);
    case Subject::Credits:
        return credits(p);
    case Subject::Quit:
        return quit(p);
    }
}

// Greyed as a disabled control shows its picture: the lightness kept, the colour gone,
// half transparent.
void grey(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(qUnpremultiply(line[x]));
            const int g = 96 + qGray(c.rgb()) / 2;
            line[x] = qPremultiply(qRgba(g, g, g, c.alpha() / 2));
        }
    }
}

class BarPicture : public QIconEngine {
public:
    explicit BarPicture(Subject s) : subject_(s) {}

    QIconEngine* clone() const override { return new BarPicture(subject_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode == QIcon::Disabled) {
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
            QPixmap greyed = picture(rect.size() * ratio, mode);
            greyed.setDevicePixelRatio(ratio);
            painter->drawPixmap(rect, greyed);
            return;
        }
        drawIn(*painter, rect);
    }

    // Qt asks for the size in device pixels (the button's size times the device pixel ratio)
    // and sets the ratio on what it gets.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return picture(size, mode);
    }

private:
    void drawIn(QPainter& p, const QRect& rect) const {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(rect.topLeft());
        p.scale(rect.width() / 20.0, rect.height() / 20.0);
        draw(p, subject_);
        p.restore();
    }

    QPixmap picture(const QSize& size, QIcon::Mode mode) const {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            drawIn(p, image.rect());
        }
        if (mode == QIcon::Disabled) grey(image);
        return QPixmap::fromImage(std::move(image));
    }

    Subject subject_;
};

} // namespace

QIcon barPicture(const QString& button) {
    for (const BarButton& b : kBar)
        if (button == QLatin1String(b.name)) return QIcon(new BarPicture(b.subject));
    return {};
}

} // namespace zorv
