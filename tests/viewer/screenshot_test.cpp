// The whole main window on the sample course's page 1, as the X server shows it, against a
// reference picture (half size; at most 0.3 % of the pixels may differ visibly, for font
// rendering). Runs under Xvfb.
//
// ZORV_UPDATE_REFERENCE=1 writes the reference anew from this run.
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/system/program_end.h"
#include "viewer/multim.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zorv;

namespace {

const QString kReference = QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/page1.png");

void attendre(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Share of the pixels whose colour differs from the reference by more than `seuil` in a channel.
double ecart(const QImage& a, const QImage& b, int seuil) {
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > seuil || std::abs(qGreen(p) - qGreen(q)) > seuil ||
                std::abs(qBlue(p) - qBlue(q)) > seuil)
                ++differents;
        }
    return double(differents) / (a.width() * a.height());
}

} // namespace

TEST(Screenshot, MainWindowOnSamplePageOne) {
    static int argc = 1;
    static char name[] = "viewer_screenshot_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QFile::exists(QStringLiteral(ZORV_PROGRAM_DIR "/ZORV.mdb")));

    DisplayScreen ecran;
    ScriptedMessageBoxes messages;
    RecordedEnd fin;
    Multim multim({ecran, messages, fin, QStringLiteral(ZORV_PROGRAM_DIR "/")});
    multim.Form_Load();
    ASSERT_TRUE(messages.shown.empty());
    attendre(800);

    const QRect cadre = multim.frameGeometry();
    ASSERT_EQ(cadre.size(), QSize(800, 600));
    QImage vue = QGuiApplication::primaryScreen()
                     ->grabWindow(0, cadre.x(), cadre.y(), cadre.width(), cadre.height())
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32)
                     .scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    if (qEnvironmentVariableIsSet("ZORV_UPDATE_REFERENCE")) {
        ASSERT_TRUE(vue.save(kReference));
        GTEST_SKIP() << "reference written: " << kReference.toStdString();
    }
    QImage reference(kReference);
    ASSERT_FALSE(reference.isNull()) << "no reference picture; run with ZORV_UPDATE_REFERENCE=1";
    reference = reference.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), vue.size());
    const double part = ecart(vue, reference, 48);
    if (part > 0.003) {
        const QString actuel = QStringLiteral(ZORV_BINARY_DIR "/page1.actual.png");
        vue.save(actuel);
        FAIL() << part * 100
               << "% of the pixels differ; this run's picture: " << actuel.toStdString();
    }
}
