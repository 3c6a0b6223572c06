#pragma once
// A progress bar: Min, Max and Value, drawn as a sunken strip filled from the left with
// chunks. A range whose Min is not below its Max, and a value outside the range, are refused
// (StepError) and leave the bar as it was. The bar is drawn again at once, without waiting
// for the event loop, but only when a chunk appears or goes: a value that moves within a
// chunk costs nothing on screen.
#include "platform/forms/scripted_control.h"

#include <QWidget>

namespace zorv {

class ProgressBar : public QWidget, public ScriptedControl {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int min() const { return min_; }
    void setMin(int v);
    int max() const { return max_; }
    void setMax(int v);
    int value() const { return value_; }
    void setValue(int v);

    // The chunks the bar shows for its value.
    int chunks() const;

    // ScriptedControl: Min, Max and Value besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override {
        if (name == QLatin1String("Min")) return PropertyValue::of(min_);
        if (name == QLatin1String("Max")) return PropertyValue::of(max_);
        if (name == QLatin1String("Value")) return PropertyValue::of(value_);
        return ScriptedControl::legacyProperty(name, args);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int chunkStep() const; // pixels, chunk and gap
    void redrawIfMoved();

    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    int drawn_ = 0;
    bool wholeDrawn_ = false; // since it was last shown
};

} // namespace zorv
