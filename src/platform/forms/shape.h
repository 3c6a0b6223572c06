#pragma once
// A shape control: a rectangle filled with one colour (the only kind the windows use), drawn
// under the controls placed after it.
#include "common/palette.h"
#include "platform/forms/scripted_control.h"

#include <QWidget>

namespace zorv {

class Shape : public QWidget, public ScriptedControl {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    Colour fillColor() const { return fill_; }
    void setFillColor(Colour c);

    // ScriptedControl: the common properties.
    QWidget* controlWidget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour fill_ = 0;
};

} // namespace zorv
