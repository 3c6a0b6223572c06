#include "maj2001.h"

#include "common/french_date.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "flags.h"
#include "platform/forms/command_button.h"
#include "platform/forms/faces.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/system/caseless_name.h"
#include "platform/system/file_dates.h"
#include "platform/system/processes.h"
#include "platform/system/program_end.h"
#include "platform/system/record_file.h"
#include "settings.h"
#include "small_window.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace zorv {

namespace {

const QString kTitle = QStringLiteral("Mise à jour du logiciel");
const QString kIndent(9, u' ');

// A command button whose caption wraps onto as many lines as the button needs, as the legacy
// buttons' long captions did.
class WrappingButton : public CommandButton {
public:
    using CommandButton::CommandButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, option);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(rect().adjusted(4, 1, -4, -1),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption());
    }
};

CommandButton* button(QWidget* parent, const char* name, int top, const QString& caption) {
    auto* b = new WrappingButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFont(windowFont(QStringLiteral("MS Sans Serif"), 8));
    b->setCaption(caption);
    b->setGeometry(240 / 15, top / 15, 5895 / 15, 495 / 15);
    return b;
}

} // namespace

int updateBackgroundBlue(int y, double height) {
    return static_cast<int>(roundHalfEven((1 - y / height) * 255));
}

Maj2001::Maj2001(Services services, QWidget* owner)
    : Form(std::move(services), QStringLiteral("maj2001"), owner) {
    makeSmallWindow(*this, QSize(421, 280));

    Command1 = button(this, "Command1", 2400,
                      QStringLiteral("Changer de version depuis un cédérom (par exemple d'une "
                                     "version de démonstration vers une version complète)"));
    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFontName(QStringLiteral("Arial"));
    Label1->setFontSize(9.75);
    Label1->setFontBold(true);
    Label1->setForeColor(paletteColour(15));
    Command2 = button(this, "Command2", 3000,
                      QStringLiteral("Actualiser depuis un fichier téléchargé sur le site ") +
                          adresseSite());
    Command3 =
        button(this, "Command3", 3600, QStringLiteral("Fermer cette fenêtre sans mettre à jour"));
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
}

void Maj2001::Form_Load() {
    QString edition, installation;
    step([&] {
        RecordFile fichier(flagsPath(services_.programFolder));
        fichier.open();
        fichier.read(kRecordEdition, edition);
        fichier.read(kRecordInstallation, installation);
        fichier.close();
    });
    const QString version =
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
    QString texte = QStringLiteral("Descriptif du logiciel Vastelune installé :\r\n\r\n");
    texte +=
        kIndent + QStringLiteral("Version : ") + edition + u' ' + version + QStringLiteral("\r\n");
    // A program file whose date cannot be read leaves its line out, as the failing statement
    // was skipped.
    step([&] {
        const QDateTime cree = services_.fileDates.created(
            programFolderFile(services_.programFolder, fichierProgramme()));
        if (!cree.isValid()) throw StepError("no date for the program file");
        texte += kIndent + QStringLiteral("Date de création : ") + frenchLongDate(cree.date()) +
                 QStringLiteral("\r\n");
    });
    texte += kIndent + QStringLiteral("Type d'installation : ") + installation;
    Label1->setCaption(texte);
    Label1->setGeometry(360 / 15, 720 / 15, 5535 / 15, 1695 / 15);
}

void Maj2001::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double h = height();
    const int rows = static_cast<int>(roundHalfEven(h));
    for (int i = 0; i <= rows; ++i) {
        p.setPen(QColor(0, 0, updateBackgroundBlue(i, h)));
        p.drawLine(0, i, width() - 1, i);
    }
    QFont font = windowFont(QStringLiteral("Verdana"), 18);
    font.setBold(true);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double x = (width() - metrics.horizontalAdvance(kTitle)) / 2;
    // Printed text hangs from the pen: its top at the pen's y.
    p.setPen(Qt::black);
    p.drawText(QPointF(x + 2, 6 + metrics.ascent()), kTitle);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, 4 + metrics.ascent()), kTitle);
}

void Maj2001::startAndEnd(const QString& programme) {
    std::int32_t task = 0;
    step([&] { task = services_.processes.start(programme, Processes::Show::Maximised); });
    if (task == 0) {
        // Nothing was started: the program stays, the user is told why.
        services_.messages.show(QStringLiteral("Le programme %1 est absent du dossier du "
                                               "logiciel ou ne peut pas être lancé.")
                                    .arg(programme),
                                msg::Ok + msg::Exclamation,
                                QStringLiteral("Mise à jour impossible"));
        return;
    }
    services_.programEnd.end(0);
}

void Maj2001::Command1_Click() {
    startAndEnd(QStringLiteral("INSTALLQZ.EXE"));
}

void Maj2001::Command2_Click() {
    startAndEnd(QStringLiteral("MAJQZ.EXE"));
}

void Maj2001::Command3_Click() {
    unload();
}

} // namespace zorv
