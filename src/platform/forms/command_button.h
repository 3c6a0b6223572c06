#pragma once
// A graphical command button: a picture above its caption, the caption's "&" marking the access
// key (Alt and the letter clicks it), a tooltip and a tag.
#include "platform/forms/scripted_control.h"

#include <QToolButton>

namespace zorv {

class CommandButton : public QToolButton, public ScriptedControl {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    QString tag;

    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

    // ScriptedControl: Caption and Tag besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;
    QChar accessKey() const override { return accessLetter(caption()); }

private:
    int pointer_ = 0;
};

} // namespace zorv
