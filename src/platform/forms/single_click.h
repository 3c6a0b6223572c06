#pragma once
// The click of the platform's label and image controls: the left button released over the
// control. A double click gives one click, as those controls give: the release that ends it
// is no second click. The first click may already have shown another page, whose control at
// the same place receives the rest of the double click.
#include <QMouseEvent>

namespace zorv {

class SingleClick {
public:
    void pressed() { endsDoubleClick_ = false; }
    void doubleClicked() { endsDoubleClick_ = true; }
    // Whether this release is a click of a control of the given size.
    bool released(const QMouseEvent& event, QSize size) {
        const bool ending = endsDoubleClick_;
        endsDoubleClick_ = false;
        return !ending && event.button() == Qt::LeftButton &&
               QRect(QPoint(0, 0), size).contains(event.position().toPoint());
    }

private:
    bool endsDoubleClick_ = false;
};

} // namespace zorv
