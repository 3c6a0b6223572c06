#pragma once
// A vertical scroll bar with the legacy members: Min, Max, Value, SmallChange, LargeChange.
// Its change event fires when the value changes, by the program or by the user, and while the
// thumb is dragged.
#include <QScrollBar>

namespace zorv {

class ScrollBar : public QScrollBar {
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

signals:
    void change();
};

} // namespace zorv
