// The faces of the smiley list, the marker's first face and the pop-up's two faces.
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zorv {

namespace {

const QColor kYellow(255, 220, 0);
const QColor kTongue(220, 0, 0);

QImage blank() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

struct Face {
    QImage image = blank();
    QPainter p{&image};
    explicit Face(const QRectF& disc = QRectF(2, 2, 28, 28)) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(kYellow);
        p.drawEllipse(disc);
        p.setBrush(Qt::black);
    }
    void eyes(double y = 12) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(11.5, y), 2, 2.5);
        p.drawEllipse(QPointF(20.5, y), 2, 2.5);
    }
    // A curve from (x1, y) through the control row `bend` to (x2, y).
    void mouthCurve(double x1, double y1, double x2, double y2, double bend) {
        QPainterPath path;
        path.moveTo(x1, y1);
        path.quadTo((x1 + x2) / 2, bend, x2, y2);
        p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // An open mouth with a red tongue in the rectangle.
    void openMouth(const QRectF& r, bool halfDisc) {
        QPainterPath mouth;
        if (halfDisc) {
            mouth.moveTo(r.left(), r.top());
            mouth.lineTo(r.right(), r.top());
            mouth.arcTo(QRectF(r.left(), r.top() - r.height(), r.width(), 2 * r.height()), 0, -180);
        } else {
            mouth.addEllipse(r);
        }
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(90, 0, 0));
        p.drawPath(mouth);
        p.setClipPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(kTongue);
        p.drawEllipse(QRectF(r.center().x() - r.width() / 3, r.bottom() - r.height() / 2,
                             r.width() * 2 / 3, r.height()));
        p.setClipping(false);
    }
    QImage done() {
        p.end();
        return image;
    }
};

} // namespace

QImage smileyPicture(int k) {
    switch (k) {
    case 1: {
        Face f(QRectF(3, 5, 26, 26));
        f.p.setPen(QPen(Qt::black, 1.2));
        for (double x : {9.0, 13.0, 16.0, 19.0, 23.0})
            f.p.drawLine(QPointF(x, 6), QPointF(x + (x - 16) / 4, 0.5));
        f.eyes(13);
        f.openMouth(QRectF(11, 18, 10, 10), false);
        return f.done();
    }
    case 2: {
        Face f;
        f.eyes();
        f.mouthCurve(10, 24, 22, 24, 17);
        return f.done();
    }
    case 3: {
        Face f;
        f.eyes();
        QPainterPath path;
        path.moveTo(10, 23);
        path.cubicTo(13, 19, 17, 25, 22, 20);
        f.p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
        f.p.setBrush(Qt::NoBrush);
        f.p.drawPath(path);
        return f.done();
    }
    case 4: {
        Face f;
        f.eyes();
        f.p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
        f.p.drawLine(QPointF(10, 22), QPointF(22, 22));
        return f.done();
    }
    case 5: {
        Face f;
        f.eyes();
        f.mouthCurve(10, 22, 22, 19, 23);
        return f.done();
    }
    case 6: {
        Face f;
        f.eyes();
        f.mouthCurve(9, 19, 23, 19, 28);
        return f.done();
    }
    case 7: {
        Face f;
        f.eyes(11);
        f.openMouth(QRectF(8, 17, 16, 8), true);
        return f.done();
    }
    default:
        return {};
    }
}

QImage markerDesignPicture() {
    Face f;
    f.p.setPen(QPen(Qt::black, 1));
    f.p.setBrush(Qt::white);
    f.p.drawEllipse(QPointF(11, 12), 4.5, 5.5);
    f.p.drawEllipse(QPointF(21, 12), 4.5, 5.5);
    f.p.setPen(Qt::NoPen);
    f.p.setBrush(Qt::black);
    f.p.drawEllipse(QPointF(12, 13), 1.8, 2.2);
    f.p.drawEllipse(QPointF(20, 13), 1.8, 2.2);
    f.mouthCurve(11, 22, 21, 22, 26);
    return f.done();
}

QImage popupFacePicture(bool winking) {
    Face f;
    if (winking) {
        f.p.setPen(Qt::NoPen);
        f.p.setBrush(Qt::black);
        f.p.drawEllipse(QPointF(11.5, 12), 2, 2.5);
        f.mouthCurve(17.5, 12, 23.5, 12, 9); // the closed eye
    } else {
        f.eyes();
    }
    f.openMouth(QRectF(9, 18, 14, 7), true);
    return f.done();
}

} // namespace zorv
