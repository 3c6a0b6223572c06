#include "scroll_bar.h"

namespace zorv {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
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
