#pragma once
// A frame: a container for other controls, with an optional caption and border, and a
// background colour. Mouse moves over the frame itself are reported.
#include "platform/forms/scripted_control.h"

#include <QGroupBox>

namespace zorv {

class Frame : public QGroupBox, public ScriptedControl {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);

    // 0 none, 1 a single line.
    void setBorderStyle(int style);
    int borderStyle() const { return border_; }
    // A colour as the windows give it, 0x00BBGGRR.
    void setBackColor(unsigned colour);

    // The units its controls are placed in, as twips per unit: pixels (15) unless set (a
    // frame placed in twips by its window's layout takes 1).
    void setChildScale(double twipsPerUnit) { childScale_ = twipsPerUnit; }

    // ScriptedControl: Caption besides the common ones.
    QWidget* controlWidget() override { return this; }
    double childScale() const override { return childScale_; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int border_ = 1;
    double childScale_ = 15;
};

} // namespace zorv
