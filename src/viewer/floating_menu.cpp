#include "floating_menu.h"

#include "multim.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace zorv {

namespace {

std::unique_ptr<MenuFlot>& instance() {
    static std::unique_ptr<MenuFlot> m;
    return m;
}

} // namespace

MenuFlot::MenuFlot(Multim& fenetre) : window_(fenetre) {
    flottant = new QMenu(QStringLiteral("m"));
    flottant->setObjectName(QStringLiteral("flottant"));
    for (int j = 0; j < 10; ++j) {
        QAction* a = flottant->addAction(QString());
        a->setObjectName(QStringLiteral("choixflot%1").arg(j));
        connect(a, &QAction::triggered, this, [this, j] { choixflot_Click(j); });
        choixflot[static_cast<size_t>(j)] = a;
    }
}

MenuFlot::~MenuFlot() {
    delete flottant;
}

void MenuFlot::setEntry(int j, const QString& caption, const QString& tag) {
    QAction* a = choixflot.at(static_cast<size_t>(j));
    a->setText(caption);
    tags.at(static_cast<size_t>(j)) = tag;
    a->setVisible(true);
}

void MenuFlot::hideEntry(int j) {
    choixflot.at(static_cast<size_t>(j))->setVisible(false);
}

void MenuFlot::showAt(const QPoint& position) {
    bool visible = false;
    for (QAction* a : choixflot)
        visible = visible || a->isVisible();
    if (!visible) return;
    open_ = true;
    flottant->exec(position);
    open_ = false;
}

void MenuFlot::choixflot_Click(int index) {
    QString code = tags.at(static_cast<size_t>(index)); // the dispatcher may rewrite its argument
    window_.SuivreLien(code);
    unloadMenuflot();
}

MenuFlot& menuflot(Multim& fenetre) {
    if (!instance()) instance() = std::make_unique<MenuFlot>(fenetre);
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
