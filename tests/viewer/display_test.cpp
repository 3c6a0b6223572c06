// The page display: what it clears, what it records, and the layout it reads back from the
// controls after the rendering.
#include "viewer_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

std::string topPage(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i)
        s += "ligne " + std::to_string(i) + "\xC2\xB6\r\n";
    return s;
}

} // namespace

class Display : public ::testing::Test {
protected:
    void SetUp() override {
        CoursePage flags{"2", "2", markupOf({"Drapeaux¶"}), 30};
        flags.precedent = flags.suite = flags.imprimable = true;
        CoursePage withoutContents{"3", "3", markupOf({"x¶"}), std::nullopt};
        v.course({{"1", "1", markupOf({"Accueil¶"})},
                  flags,
                  withoutContents,
                  {"4", "4", markupOf({"x¶"}), 0},
                  {"5", "5", markupOf({"x¶"}), -5},
                  {"6", "6", topPage(60)},
                  {"7", "7", ""},
                  {"8", "8", markupOf({"##OBJTIT", "Titre seul¶"})},
                  {"12", "12", markupOf({"Douze¶"})},
                  {"30", "30", markupOf({"Trente¶"})}});
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
    }
    void showPage(int page) {
        QString c = QStringLiteral("PAG%1").arg(page, 3, 10, QLatin1Char('0'));
        m->SuivreLien(c);
        ASSERT_EQ(v.shownPage(), QString::number(page));
    }

    Viewer v;
    Multim* m = nullptr;
};

TEST_F(Display, TallPageGetsAScrollBarThatMovesTheText) {
    showPage(6);
    const int frame = m->frameqz->height();
    EXPECT_EQ(frame, m->bastitre->y() - m->titre->y() - 60);
    EXPECT_EQ(m->frameqz->y(), m->titre->y() + 60);
    const int height = static_cast<int>(m->PictureTEXTE->height());
    ASSERT_GT(height, frame);
    EXPECT_TRUE(m->VScroll1->isVisible());
    EXPECT_EQ(m->VScroll1->min(), 0);
    EXPECT_EQ(m->VScroll1->max(), height - frame);
    EXPECT_EQ(m->VScroll1->smallChange(), 10);
    EXPECT_EQ(m->VScroll1->largeChange(), frame - 15);
    EXPECT_EQ(m->VScroll1->geometry(),
              QRect(static_cast<int>(m->PictureTEXTE->width()), 0, m->VScroll1->width(), frame));

    m->VScroll1->setValue(120);
    EXPECT_EQ(m->PictureTEXTE->top(), -120);

    showPage(1); // the next page starts at the top, without a scroll bar
    EXPECT_EQ(m->VScroll1->value(), 0);
    EXPECT_EQ(m->PictureTEXTE->top(), 0);
    EXPECT_FALSE(m->VScroll1->isVisible());
}

// A page that ends on the title strip has it laid out at the top of the window; the next
// page puts it back under the button bar, and the text box in its frame.
// The thumb of the scroll bar stands out from its track as on the desktop the course was made
// for, although the window behind it is white: a grey face with a dark shadow edge, on a
// lighter dotted track.
TEST_F(Display, ScrollBarThumbStandsOutFromItsTrack) {
    showPage(6);
    ASSERT_TRUE(m->VScroll1->isVisible());
    const QImage bar = m->VScroll1->grab().toImage();
    // Value 0: the thumb lies at the top, under the arrow; the track runs below it.
    const int thumbMiddle = bar.height() * m->frameqz->height() / m->PictureTEXTE->height() / 2;
    const auto meanGrey = [&](int y) {
        int sum = 0;
        for (int x = 3; x < bar.width() - 3; ++x)
            sum += qGray(bar.pixel(x, y)) + qGray(bar.pixel(x, y + 1));
        return sum / (2 * (bar.width() - 6));
    };
    EXPECT_GE(meanGrey(bar.height() * 3 / 4) - meanGrey(thumbMiddle), 20);
    int darkest = 255;
    for (int x = 0; x < bar.width(); ++x)
        darkest = std::min(darkest, qGray(bar.pixel(x, thumbMiddle)));
    EXPECT_LE(darkest, 80) << "no shadow edge along the thumb";
}

TEST_F(Display, TitleStripComesBackAfterAPageEndingOnIt) {
    const QPoint strip = m->titre->pos();
    ASSERT_GT(strip.y(), 0);
    showPage(8);
    EXPECT_EQ(m->titre->pos(), QPoint(0, 0));
    showPage(1);
    EXPECT_EQ(m->titre->pos(), strip);
    EXPECT_EQ(m->PictureTEXTE->pos(), QPoint(0, 0));
    EXPECT_EQ(m->frameqz->y(), strip.y() + m->titre->height());
    EXPECT_TRUE(m->PictureTEXTE->isVisible());
}

TEST_F(Display, EmptyPageLeavesAFrameAsWideAsTextBoxAndScrollBar) {
    showPage(7);
    EXPECT_EQ(m->PictureTEXTE->height(), 0);
    EXPECT_FALSE(m->VScroll1->isVisible());
    EXPECT_EQ(m->frameqz->width(), m->PictureTEXTE->width() + m->VScroll1->width());
    EXPECT_EQ(m->frameqz->x() + m->frameqz->width(), m->width()); // flush right
    EXPECT_TRUE(m->PictureTEXTE->isVisible());
}

TEST_F(Display, IllustrationIsCentredLeftOfTheFrameWhenItHasAWidth) {
    m->PICTUREILLUS->setWidth(200);
    m->PICTUREILLUS->setHeight(420);
    showPage(12);
    EXPECT_EQ(m->PICTUREILLUS->left(), (m->frameqz->x() - 200) / 2);
    EXPECT_EQ(m->PICTUREILLUS->top(), (m->frameqz->height() - 420) / 2 + m->frameqz->y());
    EXPECT_TRUE(m->PICTUREILLUS->isVisible());

    m->PICTUREILLUS->setWidth(0); // not centred, still made visible
    m->PICTUREILLUS->setLeft(3);
    showPage(1);
    EXPECT_EQ(m->PICTUREILLUS->left(), 0); // its own place, where the page display puts it
    EXPECT_TRUE(m->PICTUREILLUS->isVisible());
}

TEST_F(Display, ContentsButtonFollowsTheSummaryField) {
    struct Case {
        int page;
        const char* caption;
        const char* tag;
    };
    for (Case c :
         {Case{1, "Accueil", "PAG001"}, Case{2, "Sommaire", "PAG030"}, Case{3, "Accueil", "PAG001"},
          Case{4, "Accueil", "PAG001"}, Case{5, "Accueil", "PAG001"}}) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        EXPECT_EQ(m->Command2->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(m->Command2->tag, QString::fromLatin1(c.tag));
    }
    showPage(2);
    m->Command2_Click();
    EXPECT_EQ(v.shownPage(), QStringLiteral("30"));
}

TEST_F(Display, RecordFlagsShowTheArrowsAndEnablePrinting) {
    showPage(2);
    EXPECT_TRUE(m->suite->isVisible());
    EXPECT_TRUE(m->avantcours->isVisible());
    EXPECT_TRUE(m->CommandIMPRIME->isEnabled());
    showPage(1);
    EXPECT_FALSE(m->suite->isVisible());
    EXPECT_FALSE(m->avantcours->isVisible());
    EXPECT_FALSE(m->CommandIMPRIME->isEnabled());
}

TEST_F(Display, ReleasesLinkControlsAndRestoresTheCaption) {
    m->Labelien[3]->tag = QStringLiteral("PAG012");
    m->Labelien[3]->show();
    m->Imagelien[2]->tag = QStringLiteral("FLOTTANT");
    m->Imagelien[2]->setToolTip(QStringLiteral("Vidéo"));
    m->Imagelien[2]->show();
    m->setWindowTitle(QStringLiteral("Vastelune - BRUNAX                  Chapitre 3"));
    showPage(12);
    EXPECT_FALSE(m->Labelien[3]->isVisible());
    EXPECT_TRUE(m->Labelien[3]->tag.isEmpty());
    EXPECT_FALSE(m->Imagelien[2]->isVisible());
    EXPECT_TRUE(m->Imagelien[2]->tag.isEmpty());
    EXPECT_TRUE(m->Imagelien[2]->toolTip().isEmpty());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Vastelune - BRUNAX"));
}

TEST_F(Display, EveryPageIsRecordedInTheHistory) {
    EXPECT_FALSE(m->avant->isEnabled()); // page 1 alone
    showPage(12);
    showPage(30);
    EXPECT_EQ(m->history.PosHistorique, 3);
    EXPECT_EQ(m->history.Historique[1], 1);
    EXPECT_EQ(m->history.Historique[2], 12);
    EXPECT_EQ(m->history.Historique[3], 30);
    EXPECT_TRUE(m->avant->isEnabled());
    EXPECT_FALSE(m->apres->isEnabled());

    // A full history loses its oldest entry and stays at 100.
    for (int i = 0; i < 100; ++i)
        showPage(i % 2 ? 12 : 30);
    EXPECT_EQ(m->history.PosHistorique, 100);
    EXPECT_EQ(m->history.Historique[100], 12);
    EXPECT_EQ(m->history.Historique[1], 30);
}

// The hidden bound boxes give the current record's values at once, and show them once shown.
TEST_F(Display, HiddenBoundBoxesHoldTheRecordUntilShown) {
    showPage(12);
    showPage(30);
    EXPECT_EQ(m->TextID->text(), QStringLiteral("30"));
    EXPECT_EQ(m->TextIndex->text(), QStringLiteral("30"));
    ASSERT_TRUE(m->isVisible());
    m->Framebase->show();
    const QLineEdit* shown = m->TextID;
    EXPECT_EQ(shown->text(), QStringLiteral("30"));
    EXPECT_EQ(shown->displayText(), QStringLiteral("30"));
    showPage(12); // shown now: set at once
    EXPECT_EQ(shown->text(), QStringLiteral("12"));
    m->Framebase->hide();
}
