#pragma once
// An option button: one of a group of exclusive choices (the buttons that share a container),
// its caption's "&" marking the access key. A click anywhere on it selects it. The program may
// also clear the selected one, leaving none selected, which the user cannot.
#include "platform/forms/scripted_control.h"

#include <QRadioButton>

namespace zorv {

class OptionButton : public QRadioButton, public ScriptedControl {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr) : QRadioButton(parent) {}

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool value() const { return isChecked(); }
    void setValue(bool on);

    // Legacy colour 0x00BBGGRR.
    void setBackColor(Colour colour);

    // ScriptedControl: Caption and Value (1 selected, 0 not) besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override {
        if (name == QLatin1String("Caption")) return PropertyValue::of(caption());
        if (name == QLatin1String("Value")) return PropertyValue::ofBool(value());
        return ScriptedControl::legacyProperty(name, args);
    }
    QChar accessKey() const override { return accessLetter(caption()); }

protected:
    // The whole button takes the click, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace zorv
