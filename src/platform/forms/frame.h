#pragma once
// A frame: a container for other controls, with an optional caption and border, and a
// background colour. Mouse moves over the frame itself are reported.
#include <QGroupBox>

namespace zorv {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);

    // 0 none, 1 a single line.
    void setBorderStyle(int style);
    int borderStyle() const { return border_; }
    // Legacy colour 0x00BBGGRR.
    void setBackColor(unsigned colour);

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int border_ = 1;
};

} // namespace zorv
