#pragma once
// A graphical command button: a picture above its caption, the caption's "&" marking the access
// key (Alt and the letter clicks it), a tooltip and a tag.
#include <QToolButton>

namespace zorv {

class CommandButton : public QToolButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    QString tag;

    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

private:
    int pointer_ = 0;
};

} // namespace zorv
