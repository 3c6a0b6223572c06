// Pages with pictures drawn on the real main window, from the sample course: a title strip,
// an illustration box, pictures from the program folder and from a folder that plays the
// course disc, compared as pictures with references in fixtures/ (within a tolerance for
// anti-aliasing), from the title strip down to the bottom strip. On a mismatch the drawing is
// written to the build folder.
//
// ZORV_UPDATE_REFERENCE=1 writes the references anew from this run.
#include "platform/forms/frame.h"
#include "platform/forms/picture_box.h"
#include "platform/recording/recorded_opener.h"
#include "platform/recording/recording_services.h"
#include "viewer/multim.h"

#include "application.h"
#include "picture_compare.h"

#include <QApplication>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kFixtures = QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/");
const QString kDisk = QStringLiteral(ZORV_SOURCE_DIR "/sample/disc");

class PicturesWindow : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { test::ensureApplication(); }
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(QStringLiteral(ZORV_PROGRAM_DIR "/ZORV.mdb")));
        DriveTable table;
        table.set('D', kDisk);
        drives.edit() = table;
        multim = std::make_unique<Multim>(recorded.services(), opener);
        multim->Form_Load();
    }
    void TearDown() override { multim.reset(); }

    QImage showPage(int page) {
        QString code = QStringLiteral("PAG%1").arg(page, 3, 10, QLatin1Char('0'));
        multim->SuivreLien(code);
        multim->show();
        QApplication::processEvents();
        // From the title strip to the bottom strip: the button bar is not this test's.
        const QRect zone(0, multim->titre->QWidget::y(), multim->QWidget::width(),
                         multim->bastitre->QWidget::y() - multim->titre->QWidget::y());
        return multim->grab(zone).toImage().convertToFormat(QImage::Format_RGB32);
    }

    RecordingServices recorded{QStringLiteral(ZORV_PROGRAM_DIR "/")};
    RecordedOpener opener;
    ScriptedMessageBoxes& messages = recorded.messages;
    FixedDrives& drives = recorded.drives;
    CountedBeep& beep = recorded.beep;
    std::unique_ptr<Multim> multim;
};

TEST_P(PicturesWindow, LooksLikeItsReference) {
    const int page = GetParam();
    const QImage view = showPage(page);
    // Every picture was found: no box asked for the disc.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(beep.count, 0);

    const QString reference = kFixtures + QStringLiteral("pictures-page%1.png").arg(page);
    if (qEnvironmentVariableIsSet("ZORV_UPDATE_REFERENCE")) {
        ASSERT_TRUE(view.save(reference));
        GTEST_SKIP() << "reference written: " << reference.toStdString();
    }
    const QImage wholePicture = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(wholePicture.isNull()) << "no reference; run with ZORV_UPDATE_REFERENCE=1";
    EXPECT_TRUE(
        test::looksLike(view, wholePicture, 0.01,
                        QStringLiteral(ZORV_BINARY_DIR "/pictures-page%1.actual.png").arg(page)));
}

// The prism page (title strip, illustration box, a picture from the disc) and the page that
// uses every picture tag.
INSTANTIATE_TEST_SUITE_P(Pages, PicturesWindow, testing::Values(110, 112));

TEST_F(PicturesWindow, TheIllustrationBoxIsLaidOutFromTheMarkup) {
    showPage(110);
    // LARGEUR220520: the text box 520 pixels wide, the illustration 220, centred left of the
    // frame; OBJTAILLE gave it the height of what was drawn on it.
    EXPECT_EQ(multim->PictureTEXTE->QWidget::width(), 520);
    EXPECT_EQ(multim->PICTUREILLUS->QWidget::width(), 220);
    EXPECT_TRUE(multim->PICTUREILLUS->isVisibleTo(multim.get()));
    const int left = multim->PICTUREILLUS->QWidget::x();
    EXPECT_EQ(left, (multim->frameqz->x() - 220) / 2);
    EXPECT_LT(multim->PICTUREILLUS->QWidget::height(), 420);
    EXPECT_GT(multim->PICTUREILLUS->QWidget::height(), 150);
}

TEST_F(PicturesWindow, APictureOnlyOnTheDiscAsksForItWhenNoDriveHasIt) {
    drives.edit() = DriveTable{};
    messages.answers = {msg::AnswerCancel};
    showPage(110);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("CD-ROM absent"));
    EXPECT_EQ(beep.count, 1);
    EXPECT_TRUE(renderState().FichierImage.isEmpty());
}

} // namespace
