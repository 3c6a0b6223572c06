#pragma once
// A vertical scroll bar with the platform's members: Min, Max, Value, SmallChange, LargeChange.
// Its change event fires when the value changes, by the program or by the user, and while the
// thumb is dragged.
#include "platform/forms/scripted_control.h"

#include <QScrollBar>

namespace zorv {

class ScrollBar : public QScrollBar, public ScriptedControl {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    int min() const { return minimum(); }
    void setMin(int v) { setMinimum(v); }
    int max() const { return maximum(); }
    void setMax(int v) { setMaximum(v); }
    int smallChange() const { return singleStep(); }
    void setSmallChange(int v) { setSingleStep(v); }
    int largeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }

    // ScriptedControl: Value, Min, Max, SmallChange and LargeChange besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;

signals:
    void change();
};

} // namespace zorv
