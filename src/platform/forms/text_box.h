#pragma once
// A one-line text box (the bound boxes of the data controls) and a check box whose value is
// 0 or 1.
#include "platform/forms/scripted_control.h"

#include <QCheckBox>
#include <QLineEdit>

namespace zorv {

class TextBox : public QLineEdit, public ScriptedControl {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // ScriptedControl: Text besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override {
        if (name == QLatin1String("Text")) return PropertyValue::of(text());
        return ScriptedControl::legacyProperty(name, args);
    }
};

class CheckBox : public QCheckBox, public ScriptedControl {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }

    // ScriptedControl: Caption and Value (0 or 1) besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override {
        if (name == QLatin1String("Caption")) return PropertyValue::of(text());
        if (name == QLatin1String("Value")) return PropertyValue::of(value());
        return ScriptedControl::legacyProperty(name, args);
    }
    QChar accessKey() const override { return accessLetter(text()); }
};

} // namespace zorv
