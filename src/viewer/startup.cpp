// Start-up: the checks, the course database, the cover picture and the page lookup tables.
#include "multim.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"
#include "platform/system/caseless_name.h"
#include "platform/system/program_end.h"

#include <QFileInfo>

#include <optional>

namespace zorv {

namespace {

const QString kRefusalTitle = QStringLiteral("Exécution impossible");
const QString kCourseFile = QStringLiteral("ZORV.mdb");

// The whole number of a bound box's text used as a table subscript, by the common number
// rule; a text the rule does not read to its end ("1E2", "3a") is no page number, and the
// statement fails.
std::int32_t textIndex(const QString& text) {
    const std::optional<double> n = wholeTextNumber(text.toStdString());
    if (!n) throw StepError("type mismatch");
    return toInt16(*n);
}

} // namespace

double Multim::screenWidthPixels() const {
    double t = roundHalfEven(services_.screen.twipsPerPixelX());
    if (t == 0) t = 15;
    return services_.screen.width() / t;
}

void Multim::startReadingCourse(const QString& programFolder) {
    const QString base = programFolderFile(programFolder, kCourseFile);
    if (QFileInfo(base).isFile()) DataControl::startReading(base.toStdString(), "Cours");
}

void Multim::InitialiserLogiciel() {
    // Every text link shows the link cursor of element 0.
    step([this] {
        for (std::size_t i = 1; i < Labelien.size(); ++i)
            Labelien[i]->setMousePointer(Labelien[0]->mousePointer());
    });
    resize(800, height());
    VideoChargee = false;
    DossierVideo.clear();

    const double w = screenWidthPixels();
    if (w < 700) {
        services_.messages.show(QStringLiteral("La configyaration d'écran est inadaptée"),
                                msg::Ok | msg::Critical, kRefusalTitle);
        services_.programEnd.end(1);
        return;
    }

    history.PosHistorique = 0;
    history.NoterHistorique = true;

    const QString base = programFolderFile(services_.programFolder, kCourseFile);
    if (!QFileInfo(base).isFile()) {
        services_.messages.show(QStringLiteral("Base de données absente"), msg::Ok | msg::Critical,
                                kRefusalTitle);
        services_.programEnd.end(1);
        return;
    }

    Data1.setDatabaseName(base.toStdString());
    Data1.setRecordSource("Cours");
    Data1.refresh(); // a file that cannot be read leaves the control without records
    letEventsRun();

    EtatEcran = 0;
    if (w > 810)
        keepGeometry(true);
    else
        setWindowState(Qt::WindowMaximized);

    resetFlags(services_.programFolder, TachesModules);
    letEventsRun();
}

void Multim::Form_Load() {
    InitialiserLogiciel();

    step([this] { PictureTEXTE->setBorderStyle(0); });
    step([this] { PICTUREILLUS->setBorderStyle(0); });
    frameqz->setBorderStyle(0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    frameqz->setBackColor(0xFFFFFF);

    frameqz->hide();
    PICTUREILLUS->hide();
    Framebase->hide();

    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        show();
    // Shown, the window is the active one: the label is centred before anything is painted,
    // whether or not a window manager reports the activation.
    Form_Activate();

    // The cover: link image 0 until the first page releases it. A missing picture leaves it
    // empty and start-up goes on.
    Image* cover = Imagelien[0];
    cover->loadPicture(programFolderFile(services_.programFolder, QStringLiteral("couv1.jpg")));
    cover->setParent(this);
    cover->show();
    cover->lower();
    cover->move((width() - cover->width()) / 2, (height() - cover->height()) / 2);
    Labelvastelune->move(Labelvastelune->x(), cover->y() + cover->height());

    std::int16_t scheme = 2;
    DessinerFond(scheme);
    cover->setMousePointer(pointers::Default);
    letEventsRun();

    IndexerPages();

    cover->setMousePointer(pointers::Link);
    QString firstPage = QStringLiteral("PAG001");
    SuivreLien(firstPage);
    frameqz->show();
    PICTUREILLUS->show();
}

void Multim::IndexerPages() {
    Labelvastelune->move((width() - Labelvastelune->width()) / 2, Labelvastelune->y());
    setPointer(pointers::Hourglass);

    std::int32_t n = 0; // records; stays 0 when the control has none
    step([&] {
        Data1.moveLast();
        n = static_cast<std::int32_t>(toInt16(Data1.absolutePosition())) + 1;
    });
    PosParNumero.create(n);
    PosParIndex.create(n);
    Data1.moveFirst();

    // Each record's two numbers as its bound boxes would show them, read where the data
    // control holds them: the boxes follow the record once, at the end, instead of laying
    // out every record's texts (its markup among them) on the way.
    auto boxText = [this](std::int32_t rank, std::string_view field) {
        const std::string_view text = Data1.fieldAt(rank, field);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    for (std::int32_t i = 0; i < n; ++i) {
        const auto position = static_cast<std::int16_t>(i);
        step([&] { PosParNumero.enter(textIndex(boxText(i, "Numeropage")), position); });
        step([&] { PosParIndex.enter(textIndex(boxText(i, "Index")), position); });
    }
    step([&] { Data1.setAbsolutePosition(n - 1); });
    Labelvastelune->hide();
}

void Multim::Form_Activate() {
    if (Labelvastelune)
        Labelvastelune->move((width() - Labelvastelune->width()) / 2, Labelvastelune->y());
}

} // namespace zorv
