#include "fermeur.h"

#include "common/globals.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "modules.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/system/processes.h"
#include "platform/system/program_end.h"
#include "platform/system/window_walk.h"
#include "settings.h"
#include "small_window.h"

#include <QPainter>

#include <algorithm>

namespace zorv {

namespace {

// An hourglass on a blue disc: the program is busy closing.
QPixmap closingPictogram() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 100, 180));
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(255, 255, 240));
    const QPointF sablier[] = {{10, 8}, {22, 8}, {16, 16}, {22, 24}, {10, 24}, {16, 16}};
    painter.drawPolygon(sablier, 6);
    return p;
}

int component(double from, double span, int x) {
    return static_cast<int>(roundHalfEven(from + span * x / 100.0));
}

} // namespace

QColor closingBandColour(int x) {
    return QColor(component(20, 230, x), component(100, 155, x), component(180, 60, x));
}

Fermeur::Fermeur(Services services, QWidget& main)
    : Form(std::move(services), QStringLiteral("Fermeur")), main_(main) {
    makeSmallWindow(*this, QSize(549, 70));

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(closingPictogram(), QStringLiteral("Fermeur.Image1"));
    Image1->setGeometry(240 / 15, 240 / 15, 480 / 15, 480 / 15);

    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFontName(QStringLiteral("Arial"));
    Label1->setFontSize(12);
    Label1->setFontBold(true);
    Label1->setForeColor(rgb(20, 100, 180));
    Label1->setCaption(
        QStringLiteral("Fermeture du logiciel Veuillez patienter quelques instants..."));
    // The installed face may run a dot or two wider than the one the layout was made with.
    const QSize size(std::max(6705 / 15, Label1->sizeHint().width()),
                     std::max(285 / 15, Label1->sizeHint().height()));
    Label1->setGeometry(QRect(QPoint(1080 / 15, 360 / 15), size));
}

void Fermeur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 240));
    for (int i = 0; i <= 100; ++i) {
        p.setPen(closingBandColour(i));
        p.drawLine(i, 0, i, height() - 1); // the legacy line stops short of its end
    }
}

void Fermeur::askProgramsToQuit() {
    WindowWalk& walk = services_.windowWalk;
    for (int k = 0; k < kFragmentCount; ++k) {
        const QString fragment = fragmentTitre(k);
        std::vector<WindowWalk::Window> windows;
        step([&] { windows = walk.windows(); });
        for (const WindowWalk::Window& w : windows) {
            if (w.title.isEmpty()) continue;
            // An empty fragment is contained in every title but matches none.
            if (fragment.isEmpty() || !w.title.contains(fragment, Qt::CaseSensitive)) continue;
            step([&] { walk.postQuit(w.id); });
        }
    }
}

void Fermeur::Form_Activate() {
    step([&] { repaint(); });
    std::int16_t& NumModule = globals().NumModule;
    NumModule = 20;
    step([&] { LireEtatModules(services_.programFolder, NumModule); });
    if (NumModule > 0) askProgramsToQuit();
    step([&] { main_.hide(); });
    step([&] { services_.processes.start(programmeNettoyage(), Processes::Show::Normal); });
    services_.programEnd.end(0);
}

} // namespace zorv
