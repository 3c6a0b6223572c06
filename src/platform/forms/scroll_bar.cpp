#include "scroll_bar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace zorv {

namespace {

// The scroll bar of the desktop the course was made for: a raised grey thumb on a dotted
// light track, whatever the colours of the window behind it; the arrows are the style's.
class RaisedThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QColor face(192, 192, 192);
        const QRect groove = subControlRect(control, option, SC_ScrollBarGroove, widget);
        // The groove's checkerboard of face and white, tiled from one pattern drawn once (a
        // pattern brush makes the painter start threads on each painting).
        static const QPixmap checker = [&] {
            QImage tile(2, 2, QImage::Format_RGB32);
            tile.fill(Qt::white);
            tile.setPixelColor(1, 0, face);
            tile.setPixelColor(0, 1, face);
            return QPixmap::fromImage(tile);
        }();
        painter->drawTiledPixmap(groove, checker, QPointF(groove.x() % 2, groove.y() % 2));
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (bar->maximum > bar->minimum && thumb.isValid()) {
            QPalette classic;
            classic.setColor(QPalette::Light, Qt::white);
            classic.setColor(QPalette::Midlight, QColor(223, 223, 223));
            classic.setColor(QPalette::Button, face);
            classic.setColor(QPalette::Dark, QColor(128, 128, 128));
            classic.setColor(QPalette::Shadow, Qt::black);
            const QBrush fill(face);
            qDrawWinButton(painter, thumb, classic, false, &fill);
        }
        QStyleOptionSlider arrows(*bar);
        arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
    }
};

} // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    auto* style = new RaisedThumbStyle;
    style->setParent(this);
    setStyle(style);
    setTracking(true); // value changes while dragging: the scroll event runs the same body
    connect(this, &QScrollBar::valueChanged, this, [this] { emit change(); });
}

PropertyValue ScrollBar::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Value")) return PropertyValue::of(value());
    if (name == QLatin1String("Min")) return PropertyValue::of(min());
    if (name == QLatin1String("Max")) return PropertyValue::of(max());
    if (name == QLatin1String("SmallChange")) return PropertyValue::of(smallChange());
    if (name == QLatin1String("LargeChange")) return PropertyValue::of(largeChange());
    return ScriptedControl::legacyProperty(name, args);
}

} // namespace zorv
