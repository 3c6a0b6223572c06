#include "popup_menu.h"

#include "platform/forms/scripted_control.h"
#include "platform/window_watch.h"

#include <QAction>
#include <QMenu>

namespace zorv {

PopupMenu::PopupMenu(WindowWatch& watch, const QString& window, const QString& name,
                     const QString& caption, QObject* parent)
    : QObject(parent), watch_(watch), window_(window), menu_(new QMenu(caption)) {
    setObjectName(name);
    menu_->setObjectName(name);
}

PopupMenu::~PopupMenu() {
    delete menu_;
}

int PopupMenu::addEntry(const QString& name) {
    const int j = count();
    QAction* a = menu_->addAction(QString());
    setControlName(*a, name, j);
    a->setVisible(false);
    connect(a, &QAction::triggered, this, [this, j] { emit chosen(j); });
    entries_.push_back(a);
    return j;
}

void PopupMenu::setCaption(int j, const QString& caption) {
    entries_.at(static_cast<std::size_t>(j))->setText(caption);
}

QString PopupMenu::caption(int j) const {
    return entries_.at(static_cast<std::size_t>(j))->text();
}

void PopupMenu::setEntryVisible(int j, bool visible) {
    entries_.at(static_cast<std::size_t>(j))->setVisible(visible);
}

bool PopupMenu::entryVisible(int j) const {
    return entries_.at(static_cast<std::size_t>(j))->isVisible();
}

QStringList PopupMenu::shownCaptions() const {
    QStringList out;
    for (QAction* a : entries_)
        if (a->isVisible()) out << a->text();
    return out;
}

void PopupMenu::popUp(const QPoint& position) {
    const QStringList shown = shownCaptions();
    if (shown.isEmpty()) return;
    up_ = true;
    watch_.popupShown(*this, shown);
    menu_->exec(position);
    up_ = false;
    watch_.popupClosed(*this);
}

bool PopupMenu::chooseShown(int n) {
    if (!up_) return false;
    int seen = 0;
    for (QAction* a : entries_) {
        if (!a->isVisible()) continue;
        if (seen++ != n) continue;
        // As a click on the entry: the menu closes, then the entry's Click runs while the
        // pop-up call has not yet returned.
        menu_->hide();
        a->trigger();
        return true;
    }
    return false;
}

bool PopupMenu::dismiss() {
    if (!up_) return false;
    menu_->hide();
    return true;
}

} // namespace zorv
