// The button bar along the window's top edge and the handlers of the buttons that pass a
// fixed or prepared link code, of the help button and of "Retrouver le test".
#include "multim.h"

#include "common/link_code.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "pictograms.h"
#include "platform/forms/command_button.h"
#include "platform/forms/faces.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/system/caseless_name.h"
#include "platform/system/help_viewer.h"

namespace zorv {

namespace {

struct Button {
    CommandButton* Multim::*member;
    const char* name;
    int left, width; // twips
    const char* caption;
    const char* tooltip;
    bool active;
};

// The bar's layout, in twips; "&" marks the access key.
const Button kBar[] = {
    {&Multim::Command2, "Command2", 0, 975, "&Sommaire", "Afficher le sommaire général", true},
    {&Multim::command5, "command5", 960, 975, "C&himie", "Sommaire chimie", true},
    {&Multim::command6, "command6", 1920, 975, "Ph&ysique", "Sommaire physique", true},
    {&Multim::command4, "command4", 2880, 975, "&Rechercher", "Moteur de recherche", true},
    {&Multim::avant, "avant", 3840, 975, "&Précédent", "Page précédente", false},
    {&Multim::apres, "apres", 4800, 975, "S&uivant", "Page suivante", false},
    {&Multim::CommandIMPRIME, "CommandIMPRIME", 5760, 975, "&Imprimer",
     "Imprimer ou configurer l'imprimante", false},
    {&Multim::Command12, "Command12", 6720, 975, "Int&ernet", "Connexion au site VASTELUNE-BRUNAX",
     true},
    {&Multim::Command8, "Command8", 7680, 735, "", "Actualiser le logiciel", true},
    {&Multim::Command3, "Command3", 8400, 1095, "&Calculatrice", "Machine à calculer", true},
    {&Multim::Command10, "Command10", 9480, 735, "&Aide", "Aide pour utiliser le logiciel", true},
    {&Multim::Command13, "Command13", 10200, 855, "C&rédits", "", true},
    {&Multim::Command14, "Command14", 11040, 975, "&Quitter", "Quitter l'application", true},
};

} // namespace

void Multim::createButtonBar() {
    const QFont font = windowFont(QStringLiteral("Arial"), 8);
    for (const Button& b : kBar) {
        auto* button = new CommandButton(this);
        button->setFont(font);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.left / 15, 0, b.width / 15, 615 / 15);
        button->setIcon(barPicture(button->objectName()));
        // A button without a caption has the whole height for its picture.
        button->setIconSize(*b.caption ? QSize(20, 20) : QSize(28, 28));
        button->setCaption(QString::fromUtf8(b.caption));
        button->setToolTip(QString::fromUtf8(b.tooltip));
        button->setEnabled(b.active);
        this->*b.member = button;
    }
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });
    connect(command5, &QToolButton::clicked, this, [this] { command5_Click(); });
    connect(command6, &QToolButton::clicked, this, [this] { command6_Click(); });
    connect(Command12, &QToolButton::clicked, this, [this] { Command12_Click(); });
    connect(Command13, &QToolButton::clicked, this, [this] { Command13_Click(); });
    connect(Command10, &QToolButton::clicked, this, [this] { Command10_Click(); });
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
}

// The test-return controls of the title strip, made after the bar.
void Multim::connectTestReturn() {
    connect(btexo, &Image::clicked, this, [this] { btexo_Click(); });
    connect(Label16, &Label::clicked, this, [this] { Label16_Click(); });
}

void Multim::showTestReturn(bool shown) {
    btexo->setVisible(shown);
    Label16->setVisible(shown);
}

void Multim::followCopy(const QString& tag) {
    QString code = tag; // the dispatcher may rewrite its argument
    SuivreLien(code);
}

void Multim::Command2_Click() {
    followCopy(Command2->tag);
}
void Multim::command5_Click() {
    followCopy(QStringLiteral("PAG030"));
}
void Multim::command6_Click() {
    followCopy(QStringLiteral("PAG028"));
}
void Multim::Command12_Click() {
    followCopy(QStringLiteral("EXE070"));
}
void Multim::Command13_Click() {
    followCopy(QStringLiteral("PAG161"));
}

void Multim::Command3_Click() {
    opener().openCalculator(WindowOpener::CalculatorFrom::MainWindow);
}

// The help file of the program folder is handed to the help viewer, which opens it on its
// contents page (and says so itself when it has nothing to show); nothing waits for it.
void Multim::Command10_Click() {
    services_.help.open(programFolderFile(services_.programFolder, QStringLiteral("ZORV.hlp")));
}

// "Retrouver le test": the suspended test opens again where it was left; when it hands back
// a page, the page is shown and the controls stay, otherwise they go.
void Multim::btexo_Click() {
    step([this] { opener_.openTest(); });
    const TestState& g = testState();
    showTestReturn(g.PageRetourTest != 0);
    if (g.PageRetourTest != 0) followCopy(CodeLien::pageCode(g.PageRetourTest));
}

void Multim::Label16_Click() {
    btexo_Click();
}

} // namespace zorv
