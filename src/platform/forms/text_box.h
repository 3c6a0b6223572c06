#pragma once
// A one-line text box (the bound boxes of the data controls) and a check box whose value is
// 0 or 1.
#include <QCheckBox>
#include <QLineEdit>

namespace zorv {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
};

} // namespace zorv
