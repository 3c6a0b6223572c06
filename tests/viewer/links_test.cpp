// Link controls on the real main window, offscreen: where the renderer puts them, what a click
// follows, the floating menu, and the hover emphasis.
#include "links_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"
#include "viewer/floating_menu.h"
#include "viewer/pictograms.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

// n lines made by `ligne`(i), i from 0.
template <typename F> std::string lignes(int n, F ligne) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += ligne(i) + "\r\n";
    return s;
}

std::string trois(int n) {
    char t[8];
    std::snprintf(t, sizeof t, "%03d", n);
    return t;
}

} // namespace

class Liens : public FenetreLiens {
protected:
    void SetUp() override {
        std::string plein =
            lignes(
                31,
                [](int i) { return "##LIERTL" + trois(i).substr(1) + "#PAG" + trois(100 + i); }) +
            lignes(19, [](int i) { return "##LIERI01PAG" + trois(200 + i); });
        std::string menus = balisage({"##LIERF01"});
        for (int i = 1; i <= 12; ++i)
            menus += "##ADMENItem " + std::to_string(i) + "#PAG0" + std::to_string(10 + i) + "\r\n";
        menus += balisage({"##LIERF02", "##ADMENDouze#PAG012", "##ADMENTrente#PAG030"});
        demarrer({{"1", "1",
                   balisage({"Accueil ", "##LIERTVoir la leçon#PAG012", " et ", "##LIERI07PAG030",
                             "##LIER1Pour en savoir plus", "##LIERTcliquer ici#PAG030",
                             "##LIERXVidéo du montage#02PAG012", "¶"})},
                  {"12", "2", balisage({"Douze ", "##LIERTRetour#PAG001", "##LIERTfin#", "¶"})},
                  {"30", "3", balisage({"Trente¶"})},
                  {"40", "4", plein},
                  {"41", "5", menus},
                  {"42", "6", balisage({"##LIERF03", "##LIERI01flottant", "¶"})},
                  {"43", "7", balisage({"##OBJTIT", "##LIERTau titre#PAG012", "##OBJPRINCIPAL"})}});
    }
};

TEST_F(Liens, TextLinkSitsAtThePenAndItsClickFollowsItsTag) {
    Label* link = m->Labelien[0];
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->parentWidget(), m->PictureTEXTE);
    EXPECT_EQ(link->caption(), QStringLiteral("Voir la leçon"));
    EXPECT_EQ(link->tag, QStringLiteral("PAG012"));
    EXPECT_EQ(link->pos(),
              QPoint(pixels(m->PictureTEXTE->textWidth(QStringLiteral("Accueil "))), 0));
    EXPECT_EQ(link->mousePointer(), pointers::Link);

    cliquer(link);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
    EXPECT_EQ(link->mousePointer(), pointers::Link);
    EXPECT_EQ(m->mousePointer(), pointers::Default);
    // Page 12 claimed element 0 again, the lowest free one, for its own link; its second
    // link tag, whose only "#" ends the line, claimed nothing.
    EXPECT_EQ(link->tag, QStringLiteral("PAG001"));
    EXPECT_FALSE(m->Labelien[1]->isVisible());
    EXPECT_TRUE(m->Labelien[1]->tag.isEmpty());
}

TEST_F(Liens, ALinkGoesIntoTheBoxTheMarkupDrawsOnAndStaysThere) {
    montrer(43);
    Label* link = m->Labelien[0];
    EXPECT_EQ(link->parentWidget(), m->titre);
    EXPECT_TRUE(link->isVisible());
    montrer(30); // released, hidden, still in the title strip
    EXPECT_EQ(link->parentWidget(), m->titre);
    EXPECT_FALSE(link->isVisible());
    montrer(12);
    EXPECT_EQ(link->parentWidget(), m->PictureTEXTE);
}

TEST_F(Liens, IconLinkShowsItsPictureAndItsClickFollowsItsTag) {
    Image* icone = m->Imagelien[0];
    ASSERT_TRUE(icone->isVisible());
    EXPECT_EQ(icone->picture().toImage(), imageList1(7).toImage());
    EXPECT_EQ(icone->size(), QSize(32, 32));
    const Label* texte = m->Labelien[0];
    EXPECT_GT(icone->x(), texte->x() + texte->width()); // " et " lies between them

    Image* tooltip = m->Imagelien[1];
    EXPECT_EQ(tooltip->picture().toImage(), imageList2(2).toImage());
    EXPECT_EQ(tooltip->toolTip(), QStringLiteral("Vidéo du montage"));

    cliquer(icone);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("30"));
    EXPECT_EQ(icone->mousePointer(), pointers::Link);
    EXPECT_FALSE(icone->isVisible());
}

TEST_F(Liens, TwoLineCaptionMakesALabelTwoLinesHigh) {
    const Label* un = m->Labelien[0];
    const Label* deux = m->Labelien[1];
    EXPECT_EQ(deux->tag, QStringLiteral("PAG030"));
    EXPECT_TRUE(deux->caption().startsWith(QStringLiteral("Pour en savoir plus")));
    EXPECT_TRUE(deux->caption().endsWith(QStringLiteral("cliquer ici")));
    EXPECT_GT(deux->height(), un->height() * 3 / 2);
    EXPECT_LT(deux->width(),
              2 * pixels(m->PictureTEXTE->textWidth(QStringLiteral("Pour en savoir plus"))));
}

TEST_F(Liens, FullPoolsGiveElementZeroToTheLastLink) {
    montrer(40);
    EXPECT_EQ(m->Labelien[0]->caption(), QStringLiteral("L30"));
    EXPECT_EQ(m->Labelien[0]->tag, QStringLiteral("PAG130"));
    EXPECT_EQ(m->Labelien[1]->tag, QStringLiteral("PAG101"));
    EXPECT_EQ(m->Labelien[29]->tag, QStringLiteral("PAG129"));
    EXPECT_GT(m->Labelien[0]->x(), m->Labelien[29]->x());
    EXPECT_EQ(m->Imagelien[0]->tag, QStringLiteral("PAG218"));
    EXPECT_EQ(m->Imagelien[17]->tag, QStringLiteral("PAG217"));
}

TEST_F(Liens, EleventhItemOverwritesTheFirstAndEachButtonKeepsItsOwnMenu) {
    montrer(41);
    const auto& premier = m->MenusFlottants[0];
    EXPECT_EQ(premier[0][1], QStringLiteral("Item 12"));
    EXPECT_EQ(premier[0][2], QStringLiteral("PAG022"));
    for (int j = 1; j < 10; ++j)
        EXPECT_EQ(premier[static_cast<size_t>(j)][1], QStringLiteral("Item %1").arg(j + 1));
    const auto& second = m->MenusFlottants[1];
    EXPECT_EQ(second[0][1], QStringLiteral("Douze"));
    EXPECT_EQ(second[1][1], QStringLiteral("Trente"));
    EXPECT_TRUE(second[2][1].isEmpty());

    QStringList vues;
    choisirDansMenu(m->Imagelien[1], 0, &vues);
    EXPECT_EQ(vues, (QStringList{QStringLiteral("Douze"), QStringLiteral("Trente")}));
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
    EXPECT_FALSE(menuflotLoaded());
}

TEST_F(Liens, MenuShowsOnlyCaptionedEntriesInTheirOrder) {
    montrer(42);
    auto& table = m->MenusFlottants[0];
    table[0][1] = QStringLiteral("zéro");
    table[0][2] = QStringLiteral("PAG030");
    table[2][1] = QStringLiteral("deux");
    table[2][2] = QStringLiteral("PAG012");
    table[3][2] = QStringLiteral("PAG030"); // a code without a caption does not show
    table[5][1] = QStringLiteral("cinq, sans code");

    QStringList vues;
    choisirDansMenu(m->Imagelien[0], 1, &vues);
    EXPECT_EQ(vues, (QStringList{QStringLiteral("zéro"), QStringLiteral("deux"),
                                 QStringLiteral("cinq, sans code")}));
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
}

TEST_F(Liens, DismissedOrEmptyMenuLeavesThePage) {
    montrer(42);
    m->MenusFlottants[0][4][1] = QStringLiteral("quatre");
    m->MenusFlottants[0][4][2] = QStringLiteral("PAG012");
    choisirDansMenu(m->Imagelien[0], -1); // Escape
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("42"));
    EXPECT_FALSE(menuflotLoaded());

    m->MenusFlottants[0][4][1].clear();
    cliquer(m->Imagelien[0]); // no entry: nothing pops up
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("42"));
    EXPECT_FALSE(menuflotLoaded());
}

TEST_F(Liens, LowerCaseFlottantIsFollowedAsALinkCode) {
    montrer(42);
    Image* image = m->Imagelien[1];
    ASSERT_EQ(image->tag, QStringLiteral("flottant"));
    m->MenusFlottants[1][0][1] = QStringLiteral("jamais montré");
    cliquer(image);
    EXPECT_FALSE(menuflotLoaded());
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("42"));
    EXPECT_EQ(image->mousePointer(), pointers::Link);
    EXPECT_EQ(m->mousePointer(), pointers::Default);
}

TEST(ListesImages, HoldTheirPicturesFromOne) {
    ensureApplication();
    for (int n : {0, 27, -1})
        EXPECT_TRUE(imageList1(n).isNull()) << n;
    for (int n : {0, 8})
        EXPECT_TRUE(imageList2(n).isNull()) << n;
    QList<QImage> vues;
    for (int n = 1; n <= 26; ++n) {
        const QImage im = imageList1(n).toImage();
        EXPECT_EQ(im.size(), QSize(32, 32)) << n;
        EXPECT_FALSE(vues.contains(im)) << n;
        vues << im;
    }
    for (int n = 1; n <= 7; ++n) {
        const QImage im = imageList2(n).toImage();
        EXPECT_EQ(im.size(), QSize(81, 14)) << n;
        EXPECT_FALSE(vues.contains(im)) << n;
        vues << im;
    }
}
