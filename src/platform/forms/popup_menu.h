#pragma once
// A pop-up menu (the platform's menu of a form that is never shown, popped up at the pointer):
// entries 0, 1, 2, ... each with a caption and a visibility; popUp() returns once an entry was
// chosen (its `chosen` signal has run) or the menu was dismissed. The Services' watch is told
// when it is up and when it has gone, and can choose an entry or dismiss it meanwhile.
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

namespace zorv {

class WindowWatch;

class PopupMenu : public QObject {
    Q_OBJECT
public:
    // `window` names the form the menu belongs to ("menuflot"); `name` the menu ("flottant").
    PopupMenu(WindowWatch& watch, const QString& window, const QString& name,
              const QString& caption, QObject* parent = nullptr);
    ~PopupMenu() override;

    // Adds entry count() named `name`(index); it starts hidden with an empty caption.
    int addEntry(const QString& name);
    int count() const { return static_cast<int>(entries_.size()); }
    void setCaption(int j, const QString& caption);
    QString caption(int j) const;
    void setEntryVisible(int j, bool visible);
    bool entryVisible(int j) const;

    // Pops the menu up at a screen position and returns once it has gone. Nothing shows when
    // no entry is visible.
    void popUp(const QPoint& position);
    bool isUp() const { return up_; }
    QString windowName() const { return window_; }
    // The captions of the visible entries, in order.
    QStringList shownCaptions() const;

    // While it is up: chooses the n-th visible entry (from 0), or dismisses the menu. False
    // when it is not up or has no such entry.
    bool chooseShown(int n);
    bool dismiss();

    QMenu* menu() const { return menu_; }

signals:
    void chosen(int entry);

private:
    WindowWatch& watch_;
    QString window_;
    QMenu* menu_;
    std::vector<QAction*> entries_;
    bool up_ = false;
};

} // namespace zorv
