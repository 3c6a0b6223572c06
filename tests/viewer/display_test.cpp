// The page display: what it clears, what it records, and the layout it reads back from the
// controls after the rendering.
#include "viewer_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

std::string pageHaute(int lignes) {
    std::string s;
    for (int i = 0; i < lignes; ++i)
        s += "ligne " + std::to_string(i) + "\xC2\xB6\r\n";
    return s;
}

} // namespace

class Display : public ::testing::Test {
protected:
    void SetUp() override {
        PageCours drapeaux{"2", "2", balisage({"Drapeaux¶"}), 30};
        drapeaux.precedent = drapeaux.suite = drapeaux.imprimable = true;
        PageCours sansSommaire{"3", "3", balisage({"x¶"}), std::nullopt};
        v.cours({{"1", "1", balisage({"Accueil¶"})},
                 drapeaux,
                 sansSommaire,
                 {"4", "4", balisage({"x¶"}), 0},
                 {"5", "5", balisage({"x¶"}), -5},
                 {"6", "6", pageHaute(60)},
                 {"7", "7", ""},
                 {"12", "12", balisage({"Douze¶"})},
                 {"30", "30", balisage({"Trente¶"})}});
        ASSERT_EQ(v.demarrer(), std::nullopt);
        m = &v.fenetre();
    }
    void montrer(int page) {
        QString c = QStringLiteral("PAG%1").arg(page, 3, 10, QLatin1Char('0'));
        m->SuivreLien(c);
        ASSERT_EQ(v.pageAffichee(), QString::number(page));
    }

    Visionneur v;
    Multim* m = nullptr;
};

TEST_F(Display, TallPageGetsAScrollBarThatMovesTheText) {
    montrer(6);
    const int cadre = m->frameqz->height();
    EXPECT_EQ(cadre, m->bastitre->y() - m->titre->y() - 60);
    EXPECT_EQ(m->frameqz->y(), m->titre->y() + 60);
    const int height = static_cast<int>(m->PictureTEXTE->height());
    ASSERT_GT(height, cadre);
    EXPECT_TRUE(m->VScroll1->isVisible());
    EXPECT_EQ(m->VScroll1->min(), 0);
    EXPECT_EQ(m->VScroll1->max(), height - cadre);
    EXPECT_EQ(m->VScroll1->smallChange(), 10);
    EXPECT_EQ(m->VScroll1->largeChange(), cadre - 15);
    EXPECT_EQ(m->VScroll1->geometry(),
              QRect(static_cast<int>(m->PictureTEXTE->width()), 0, m->VScroll1->width(), cadre));

    m->VScroll1->setValue(120);
    EXPECT_EQ(m->PictureTEXTE->top(), -120);

    montrer(1); // the next page starts at the top, without a scroll bar
    EXPECT_EQ(m->VScroll1->value(), 0);
    EXPECT_EQ(m->PictureTEXTE->top(), 0);
    EXPECT_FALSE(m->VScroll1->isVisible());
}

TEST_F(Display, EmptyPageLeavesAFrameAsWideAsTextBoxAndScrollBar) {
    montrer(7);
    EXPECT_EQ(m->PictureTEXTE->height(), 0);
    EXPECT_FALSE(m->VScroll1->isVisible());
    EXPECT_EQ(m->frameqz->width(), m->PictureTEXTE->width() + m->VScroll1->width());
    EXPECT_EQ(m->frameqz->x() + m->frameqz->width(), m->width()); // flush right
    EXPECT_TRUE(m->PictureTEXTE->isVisible());
}

TEST_F(Display, IllustrationIsCentredLeftOfTheFrameWhenItHasAWidth) {
    m->PICTUREILLUS->setWidth(200);
    m->PICTUREILLUS->setHeight(420);
    montrer(12);
    EXPECT_EQ(m->PICTUREILLUS->left(), (m->frameqz->x() - 200) / 2);
    EXPECT_EQ(m->PICTUREILLUS->top(), (m->frameqz->height() - 420) / 2 + m->frameqz->y());
    EXPECT_TRUE(m->PICTUREILLUS->isVisible());

    m->PICTUREILLUS->setWidth(0); // not placed, still made visible
    m->PICTUREILLUS->setLeft(3);
    montrer(1);
    EXPECT_EQ(m->PICTUREILLUS->left(), 3);
    EXPECT_TRUE(m->PICTUREILLUS->isVisible());
}

TEST_F(Display, ContentsButtonFollowsTheSummaryField) {
    struct Cas {
        int page;
        const char* caption;
        const char* tag;
    };
    for (Cas c :
         {Cas{1, "Accueil", "PAG001"}, Cas{2, "Sommaire", "PAG030"}, Cas{3, "Accueil", "PAG001"},
          Cas{4, "Accueil", "PAG001"}, Cas{5, "Accueil", "PAG001"}}) {
        SCOPED_TRACE(c.page);
        montrer(c.page);
        EXPECT_EQ(m->Command2->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(m->Command2->tag, QString::fromLatin1(c.tag));
    }
    montrer(2);
    m->Command2_Click();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("30"));
}

TEST_F(Display, RecordFlagsShowTheArrowsAndEnablePrinting) {
    montrer(2);
    EXPECT_TRUE(m->suite->isVisible());
    EXPECT_TRUE(m->avantcours->isVisible());
    EXPECT_TRUE(m->CommandIMPRIME->isEnabled());
    montrer(1);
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
    montrer(12);
    EXPECT_FALSE(m->Labelien[3]->isVisible());
    EXPECT_TRUE(m->Labelien[3]->tag.isEmpty());
    EXPECT_FALSE(m->Imagelien[2]->isVisible());
    EXPECT_TRUE(m->Imagelien[2]->tag.isEmpty());
    EXPECT_TRUE(m->Imagelien[2]->toolTip().isEmpty());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Vastelune - BRUNAX"));
}

TEST_F(Display, EveryPageIsRecordedInTheHistory) {
    EXPECT_FALSE(m->avant->isEnabled()); // page 1 alone
    montrer(12);
    montrer(30);
    EXPECT_EQ(m->history.PosHistorique, 3);
    EXPECT_EQ(m->history.Historique[1], 1);
    EXPECT_EQ(m->history.Historique[2], 12);
    EXPECT_EQ(m->history.Historique[3], 30);
    EXPECT_TRUE(m->avant->isEnabled());
    EXPECT_FALSE(m->apres->isEnabled());

    // A full history loses its oldest entry and stays at 100.
    for (int i = 0; i < 100; ++i)
        montrer(i % 2 ? 12 : 30);
    EXPECT_EQ(m->history.PosHistorique, 100);
    EXPECT_EQ(m->history.Historique[100], 12);
    EXPECT_EQ(m->history.Historique[1], 30);
}
