#include "menu_flottant.h"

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

MenuFlot::MenuFlot(Multim& fenetre) : fenetre_(fenetre) {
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

void MenuFlot::setEntree(int j, const QString& caption, const QString& tag) {
    QAction* a = choixflot.at(static_cast<size_t>(j));
    a->setText(caption);
    tags.at(static_cast<size_t>(j)) = tag;
    a->setVisible(true);
}

void MenuFlot::cacherEntree(int j) {
    choixflot.at(static_cast<size_t>(j))->setVisible(false);
}

void MenuFlot::montrer(const QPoint& position) {
    bool visible = false;
    for (QAction* a : choixflot)
        visible = visible || a->isVisible();
    if (!visible) return;
    ouvert_ = true;
    flottant->exec(position);
    ouvert_ = false;
}

void MenuFlot::choixflot_Click(int index) {
    QString code = tags.at(static_cast<size_t>(index)); // the dispatcher may rewrite its argument
    fenetre_.SuivreLien(code);
    dechargerMenuflot();
}

MenuFlot& menuflot(Multim& fenetre) {
    if (!instance()) instance() = std::make_unique<MenuFlot>(fenetre);
    return *instance();
}

bool menuflotCharge() {
    return instance() != nullptr;
}

void dechargerMenuflot() {
    std::unique_ptr<MenuFlot>& m = instance();
    if (!m) return;
    if (m->ouvert_) return; // the menu cannot go from under its own pop-up call
    m.reset();
}

} // namespace zorv
