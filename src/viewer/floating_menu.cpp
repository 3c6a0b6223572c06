#include "floating_menu.h"

#include "multim.h"

#include <memory>

namespace zorv {

namespace {

std::unique_ptr<MenuFlot>& instance() {
    static std::unique_ptr<MenuFlot> m;
    return m;
}

} // namespace

MenuFlot::MenuFlot(Multim& owner)
    : flottant(owner.services().watch, QStringLiteral("menuflot"), QStringLiteral("flottant"),
               QStringLiteral("m")),
      window_(owner) {
    for (int j = 0; j < 10; ++j) {
        flottant.addEntry(QStringLiteral("choixflot"));
        flottant.setEntryVisible(j, true); // visible in the form's layout
    }
    connect(&flottant, &PopupMenu::chosen, this, [this](int j) { choixflot_Click(j); });
}

MenuFlot::~MenuFlot() = default;

void MenuFlot::setEntry(int j, const QString& caption, const QString& tag) {
    flottant.setCaption(j, caption);
    tags.at(static_cast<size_t>(j)) = tag;
    flottant.setEntryVisible(j, true);
}

void MenuFlot::hideEntry(int j) {
    flottant.setEntryVisible(j, false);
}

void MenuFlot::showAt(const QPoint& position) {
    open_ = true;
    flottant.popUp(position);
    open_ = false;
}

void MenuFlot::choixflot_Click(int index) {
    QString code = tags.at(static_cast<size_t>(index)); // the dispatcher may rewrite its argument
    window_.SuivreLien(code);
    unloadMenuflot();
}

MenuFlot& menuflot(Multim& owner) {
    if (!instance()) instance() = std::make_unique<MenuFlot>(owner);
    return *instance();
}

bool menuflotLoaded() {
    return instance() != nullptr;
}

void unloadMenuflot() {
    std::unique_ptr<MenuFlot>& m = instance();
    if (!m) return;
    if (m->open_) return; // the menu cannot go from under its own pop-up call
    m.reset();
}

} // namespace zorv
