#pragma once
// A one-line text box (the bound boxes of the data controls) and a check box whose value is
// 0 or 1.
#include "platform/forms/scripted_control.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace zorv {

class TextBox : public QLineEdit, public ScriptedControl {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // A box bound to a record field that the pupil never sees takes a new value at every move
    // of its data control: held, the value is laid out only once the box is shown.
    void setHeldWhileHidden(bool on) { holds_ = on; }
    void setText(const QString& text) {
        if (holds_ && !isVisible()) {
            held_ = text.left(maxLength());
            return;
        }
        held_.reset();
        QLineEdit::setText(text);
    }
    QString text() const { return held_ ? *held_ : QLineEdit::text(); }

    // ScriptedControl: Text besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override {
        if (name == QLatin1String("Text")) return PropertyValue::of(text());
        return ScriptedControl::legacyProperty(name, args);
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (held_) {
            const QString value = *held_;
            held_.reset();
            QLineEdit::setText(value);
        }
        QLineEdit::showEvent(event);
    }

private:
    bool holds_ = false;
    std::optional<QString> held_;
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
