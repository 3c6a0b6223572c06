// Start-up end to end on real course databases: the checks and their messages, the window
// geometry, the cover, the lookup tables and the first page.
#include "viewer_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/system/record_file.h"
#include "renderer/render_state.h"
#include "viewer/flags.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

std::vector<CoursePage> smallCourse() {
    return {
        {"1", "1", markupOf({"##SI14", "Bienvenue dans le cours¶"})},
        {"12", "2", markupOf({"Page douze¶"})},
        {"30", "3", markupOf({"Chimie¶"}), 30},
    };
}

bool hasText(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

std::vector<std::int16_t> entries(const PositionTable& t) {
    return t.entries();
}

} // namespace

TEST(Startup, ShowsPageOneAfterTheCoverAndTheBands) {
    Viewer v;
    v.course(smallCourse());
    QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/couv1.jpg"),
                v.folder() + QStringLiteral("couv1.jpg"));
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();

    EXPECT_TRUE(v.messages.shown.empty());
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Vastelune - BRUNAX"));
    EXPECT_EQ(m.Command2->caption(), QStringLiteral("Accueil"));
    EXPECT_EQ(m.Command2->tag, QStringLiteral("PAG001"));
    EXPECT_EQ(renderState().FormeSource, static_cast<MarkupForm*>(&m));
    EXPECT_EQ(m.mousePointer(), 0);
    EXPECT_EQ(m.history.PosHistorique, 1);
    EXPECT_EQ(m.history.Historique[1], 1);

    // The cover was loaded, then released by the page; the label is gone.
    EXPECT_FALSE(m.Imagelien[0]->picture().isNull());
    EXPECT_FALSE(m.Imagelien[0]->isVisible());
    EXPECT_EQ(m.Imagelien[0]->mousePointer(), 99);
    EXPECT_FALSE(m.Labelvastelune->isVisible());
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.frameqz->isVisible());
    EXPECT_FALSE(m.Framebase->isVisible());
    EXPECT_TRUE(hasText(m.PictureTEXTE->image()));

    // The bottom strip keeps the start-up bands (scheme 2); links turn bold under the pointer.
    const QImage& bottom = m.bastitre->image();
    EXPECT_EQ(bottom.pixelColor(10, 0), QColor(255, 255, 255));
    EXPECT_EQ(bottom.pixelColor(10, 29), QColor(255, 226, 197));
    EXPECT_EQ(m.StyleSurvol, 0);

    // Indexes within 0 to N give a table of exactly N + 1 entries; page numbers above N
    // widen theirs.
    EXPECT_EQ(entries(m.PosParIndex), (std::vector<std::int16_t>{0, 0, 1, 2}));
    EXPECT_EQ(m.PosParNumero.upperBound(), 30);
    EXPECT_EQ(m.PosParNumero(12), 1);
    EXPECT_EQ(m.PosParNumero(30), 2);
}

// While the course is indexed the window shows "Initialisation" centred under the cover: where
// the label stands whenever it is painted.
TEST(Startup, InitialisationLabelIsCentredUnderTheCover) {
    Viewer v;
    v.course(smallCourse());
    QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/couv1.jpg"),
                v.folder() + QStringLiteral("couv1.jpg"));
    Multim& m = v.window();
    // Notes where the label stands when it is painted; on the window, swallows the activation,
    // as on an X server without a window manager, where nothing reports the window active.
    struct Watch : QObject {
        QWidget* label = nullptr;
        std::vector<QRect> places;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == label && e->type() == QEvent::Paint) places.push_back(label->geometry());
            return e->type() == QEvent::WindowActivate;
        }
    } painted;
    painted.label = m.Labelvastelune;
    m.Labelvastelune->installEventFilter(&painted);
    m.installEventFilter(&painted);
    ASSERT_EQ(v.start(), std::nullopt);
    m.removeEventFilter(&painted);
    m.Labelvastelune->removeEventFilter(&painted);

    ASSERT_FALSE(painted.places.empty()) << "the label was never shown";
    const Image* cover = m.Imagelien[0];
    for (const QRect& r : painted.places) {
        EXPECT_EQ(r.left(), (m.width() - r.width()) / 2);
        EXPECT_EQ(r.top(), cover->y() + cover->height());
    }
}

TEST(Startup, ScreenWidthDecidesRefusalAndGeometry) {
    struct Case {
        int width;
        bool refusal;
        bool maximized;
    };
    for (Case c : {Case{699, true, false}, Case{700, false, true}, Case{810, false, true},
                   Case{811, false, false}}) {
        SCOPED_TRACE(c.width);
        Viewer v(c.width, 700);
        v.course(smallCourse());
        std::optional<int> status = v.start();
        Multim& m = v.window();
        if (c.refusal) {
            EXPECT_EQ(status, 1);
            ASSERT_EQ(v.messages.shown.size(), 1u);
            EXPECT_EQ(v.messages.shown[0].text,
                      QStringLiteral("La configyaration d'écran est inadaptée"));
            EXPECT_EQ(v.messages.shown[0].title, QStringLiteral("Exécution impossible"));
            EXPECT_EQ(v.messages.shown[0].style, 16);
            EXPECT_FALSE(m.Data1.hasRecords());
            EXPECT_FALSE(QFile::exists(flagsPath(v.folder())));
            EXPECT_FALSE(m.isVisible());
            continue;
        }
        EXPECT_EQ(status, std::nullopt);
        EXPECT_TRUE(v.messages.shown.empty());
        EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
        EXPECT_EQ(bool(m.windowState() & Qt::WindowMaximized), c.maximized);
        if (!c.maximized) {
            EXPECT_EQ(m.frameGeometry().size(), QSize(800, 600));
            EXPECT_EQ(m.pos(), QPoint(5, 50));
            EXPECT_EQ(m.EtatEcran, 2);
        }
    }
}

TEST(Startup, MissingDatabaseIsRefusedAfterTheScreenCheck) {
    Viewer v;
    EXPECT_EQ(v.start(), 1);
    ASSERT_EQ(v.messages.shown.size(), 1u);
    EXPECT_EQ(v.messages.shown[0].text, QStringLiteral("Base de données absente"));
    EXPECT_EQ(v.messages.shown[0].title, QStringLiteral("Exécution impossible"));
    EXPECT_EQ(v.messages.shown[0].style, 16);
    EXPECT_EQ(v.programEnd.statuses, std::vector<int>{1});
    EXPECT_FALSE(QFile::exists(flagsPath(v.folder())));
    EXPECT_FALSE(v.window().isVisible());
}

TEST(Startup, WithoutCoverPictureStartsAllTheSame) {
    // Missing, cut short, or another format under the cover's name: the cover stays empty,
    // as a page picture would.
    const QString images = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/cases/images/program/");
    for (const char* source : {"", "coupe.jpg", "png.gif", "svg"}) {
        SCOPED_TRACE(source);
        Viewer v;
        v.course(smallCourse());
        const QString cover = v.folder() + QStringLiteral("couv1.jpg");
        if (QByteArray(source) == "svg") {
            QFile f(cover);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                    "<rect width='20' height='20' fill='red'/></svg>");
        } else if (*source) {
            ASSERT_TRUE(QFile::copy(images + QLatin1String(source), cover));
        }
        ASSERT_EQ(v.start(), std::nullopt);
        EXPECT_TRUE(v.window().Imagelien[0]->picture().isNull());
        EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
        EXPECT_TRUE(v.messages.shown.empty());
    }
}

// A course copied from a disc mounted with lower-case names: the program folder's files are
// found whatever their letter case, and the exact name wins over a case variant.
TEST(Startup, ProgramFolderFilesMatchedWithoutRegardToCase) {
    Viewer v;
    writeCourseDb(v.folder() + QStringLiteral("zorv.mdb"), smallCourse());
    writeCourseDb(v.folder() + QStringLiteral("ZORV.mdb"),
                  {{"1", "1", markupOf({"Le vrai cours¶"})}, {"2", "2", markupOf({"deux¶"})}});
    QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/couv1.jpg"),
                v.folder() + QStringLiteral("COUV1.JPG"));
    {
        RecordFile f(v.folder() + QStringLiteral("tempqz.tmp"));
        ASSERT_TRUE(f.open());
        f.write(4, QStringLiteral("OUI"));
    }
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();
    EXPECT_TRUE(v.messages.shown.empty());
    EXPECT_EQ(m.PosParIndex.upperBound(), 2); // the exact name's two records
    EXPECT_FALSE(m.Imagelien[0]->picture().isNull());

    // The lower-case flag file is the one reset; none is made beside it.
    EXPECT_FALSE(QFile::exists(v.folder() + QStringLiteral("TEMPQZ.TMP")));
    RecordFile f(v.folder() + QStringLiteral("tempqz.tmp"));
    ASSERT_TRUE(f.open());
    QString text;
    f.read(4, text);
    EXPECT_EQ(text, QStringLiteral("NON"));
}

TEST(Startup, LowerCaseCourseAloneStarts) {
    Viewer v;
    writeCourseDb(v.folder() + QStringLiteral("zorv.mdb"), smallCourse());
    ASSERT_EQ(v.start(), std::nullopt);
    EXPECT_TRUE(v.messages.shown.empty());
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
    EXPECT_EQ(v.window().PosParNumero(30), 2);
    // Without any flag file one is made under its own name.
    EXPECT_TRUE(QFile::exists(v.folder() + QStringLiteral("TEMPQZ.TMP")));
}

TEST(Startup, ResetsTheFlagFileAndKeepsRecord33) {
    Viewer v;
    v.course(smallCourse());
    {
        RecordFile f(flagsPath(v.folder()));
        ASSERT_TRUE(f.open());
        f.write(4, QStringLiteral("OUI"));
        f.write(31, QStringLiteral("Exercice 01.E24"));
        f.write(33, QStringLiteral("complète"));
    }
    v.window().TachesModules[4] = 1234;
    v.window().TachesModules[35] = 99;
    ASSERT_EQ(v.start(), std::nullopt);

    RecordFile f(flagsPath(v.folder()));
    ASSERT_TRUE(f.open());
    QString text;
    for (int r = 1; r <= 31; ++r) {
        f.read(r, text);
        EXPECT_EQ(text, QStringLiteral("NON")) << r;
    }
    f.read(32, text);
    EXPECT_EQ(text, QStringLiteral("démonstration pour l'élève"));
    f.read(33, text);
    EXPECT_EQ(text, QStringLiteral("complète"));
    EXPECT_EQ(v.window().TachesModules[4], 0);
    EXPECT_EQ(v.window().TachesModules[35], 99); // beyond the thirty modules
}

TEST(Startup, LookupTablesCoverEveryPageNumber) {
    Viewer v;
    v.course({{"1", "1", markupOf({"un¶"})},
              {"2", "2", markupOf({"deux¶"})},
              {"3", "12", markupOf({"trois¶"})},
              {"7", "12", markupOf({"sept¶"})},
              {"40", "5", markupOf({"quarante¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();

    std::vector<std::int16_t> byNumber(41, 0);
    byNumber[1] = 0, byNumber[2] = 1, byNumber[3] = 2, byNumber[7] = 3, byNumber[40] = 4;
    EXPECT_EQ(entries(m.PosParNumero), byNumber);
    EXPECT_EQ(m.PosParIndex(12), 3); // the later of two records wins
    EXPECT_EQ(m.PosParIndex(5), 4);
    EXPECT_EQ(m.PosParIndex.upperBound(), 12);

    // Pages above the record count can be shown; a number no record carries shows the first.
    for (auto [code, page] : {std::pair{"PAG040", "40"}, {"PAG007", "7"}, {"PAG005", "1"}}) {
        QString c = QString::fromLatin1(code);
        m.SuivreLien(c);
        EXPECT_EQ(v.shownPage(), QString::fromLatin1(page)) << code;
    }
}

TEST(Startup, RecordsWithoutAUsableNumberAreNotEntered) {
    Viewer v;
    v.course({{"1", "1", markupOf({"un¶"})},
              {"abc", "x2", markupOf({"deux¶"})},
              {"-3", "2", markupOf({"trois¶"})},
              {"40000", "3", markupOf({"quatre¶"})},
              {" 4 ", "4.5", markupOf({"cinq¶"})},
              // An exponent is not read: the record must not hide pages 1 and 2.
              {"1E2", "2e0", markupOf({"six¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();
    EXPECT_EQ(entries(m.PosParNumero), (std::vector<std::int16_t>{0, 0, 0, 0, 4, 0, 0}));
    EXPECT_EQ(entries(m.PosParIndex), (std::vector<std::int16_t>{0, 0, 2, 3, 4, 0, 0}));
}

TEST(Startup, EmptyOrUnreadableCourseGivesTheSingleEntryZero) {
    for (bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable);
        Viewer v;
        if (unreadable) {
            QFile f(v.folder() + QStringLiteral("ZORV.mdb"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a database");
        } else {
            v.course({});
        }
        ASSERT_EQ(v.start(), std::nullopt);
        Multim& m = v.window();
        EXPECT_EQ(entries(m.PosParNumero), std::vector<std::int16_t>{0});
        EXPECT_EQ(entries(m.PosParIndex), std::vector<std::int16_t>{0});
        EXPECT_EQ(m.PictureTEXTE->height(), 0); // an empty page
        EXPECT_TRUE(v.messages.shown.empty());
    }
}
