// The main window as the renderer's host: link controls placed on its boxes, the
// floating-menu table, the caption and the video panel, all released by the next page.
#include "viewer_fixture.h"

#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        v.course({{"1", "1", markupOf({"Accueil¶"})},
                  {"2", "2",
                   markupOf({"##POX020", "Voir ", "##LIERTla leçon#PAG012", "##LIERI07PAG030",
                             "##LIERXVidéo du montage#01EXE023", "##LIERF06",
                             "##ADMENChimie#PAG030", "##ADMENPhysique#PAG028", "##TITBARChapitre 3",
                             "##VIDEOmontage.avi", "suite¶"})}});
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
        QString c = QStringLiteral("PAG002");
        m->SuivreLien(c);
    }
    Viewer v;
    Multim* m = nullptr;
};

TEST_F(Host, LinkControlsArePlacedOnTheTextBox) {
    Label* link = m->Labelien[0];
    EXPECT_EQ(link->parentWidget(), m->PictureTEXTE);
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->caption(), QStringLiteral("la leçon"));
    EXPECT_EQ(link->tag, QStringLiteral("PAG012"));
    EXPECT_GT(link->x(), 20); // after 'Voir ' at 20 pixels
    EXPECT_EQ(link->y(), 0);
    EXPECT_FALSE(m->Labelien[1]->isVisible());

    Image* icon = m->Imagelien[0];
    EXPECT_EQ(icon->parentWidget(), m->PictureTEXTE);
    EXPECT_EQ(icon->tag, QStringLiteral("PAG030"));
    EXPECT_EQ(icon->size(), QSize(32, 32));
    EXPECT_GE(icon->x(), link->x() + link->width());
    Image* video = m->Imagelien[1];
    EXPECT_EQ(video->tag, QStringLiteral("EXE023"));
    EXPECT_EQ(video->toolTip(), QStringLiteral("Vidéo du montage"));
    EXPECT_EQ(video->size(), QSize(81, 14));
    EXPECT_EQ(m->Imagelien[2]->tag, QStringLiteral("FLOTTANT"));
}

TEST_F(Host, MenusCaptionAndVideoPanelLastOnePage) {
    EXPECT_EQ(m->MenusFlottants[2][0][1], QStringLiteral("Chimie"));
    EXPECT_EQ(m->MenusFlottants[2][1][2], QStringLiteral("PAG028"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Vastelune - BRUNAX") + QString(18, u' ') +
                                    QStringLiteral("Chapitre 3"));
    EXPECT_TRUE(m->label15->isVisible());
    EXPECT_EQ(m->PICTUREILLUS->borderStyle(), 1);

    QString c = QStringLiteral("PAG001");
    m->SuivreLien(c);
    EXPECT_TRUE(m->MenusFlottants[2][0][1].isEmpty());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Vastelune - BRUNAX"));
    EXPECT_FALSE(m->label15->isVisible());
    EXPECT_EQ(m->PICTUREILLUS->borderStyle(), 0);
    for (Label* l : m->Labelien)
        EXPECT_FALSE(l->isVisible());
    for (Image* im : m->Imagelien) {
        EXPECT_FALSE(im->isVisible());
        EXPECT_TRUE(im->tag.isEmpty());
    }
}
