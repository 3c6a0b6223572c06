// Link controls on the real main window, offscreen: where the renderer puts them, what a click
// follows, the floating menu, and the hover emphasis.
#include "links_fixture.h"

#include "platform/forms/access_key.h"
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

// n lines made by `line`(i), i from 0.
template <typename F> std::string lines(int n, F line) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += line(i) + "\r\n";
    return s;
}

std::string three(int n) {
    char t[8];
    std::snprintf(t, sizeof t, "%03d", n);
    return t;
}

} // namespace

class Links : public LinksWindow {
protected:
    void SetUp() override {
        std::string fullPath =
            lines(31,
                  [](int i) { return "##LIERTL" + three(i).substr(1) + "#PAG" + three(100 + i); }) +
            lines(19, [](int i) { return "##LIERI01PAG" + three(200 + i); });
        std::string menus = markupOf({"##LIERF01"});
        for (int i = 1; i <= 12; ++i)
            menus += "##ADMENItem " + std::to_string(i) + "#PAG0" + std::to_string(10 + i) + "\r\n";
        menus += markupOf({"##LIERF02", "##ADMENDouze#PAG012", "##ADMENTrente#PAG030"});
        start({{"1", "1",
                markupOf({"Accueil ", "##LIERTVoir la leçon#PAG012", " et ", "##LIERI07PAG030",
                          "##LIER1Pour en savoir plus", "##LIERTcliquer ici#PAG030",
                          "##LIERXVidéo du montage#02PAG012", "¶"})},
               {"12", "2", markupOf({"Douze ", "##LIERTRetour#PAG001", "##LIERTfin#", "¶"})},
               {"30", "3", markupOf({"Trente¶"})},
               {"40", "4", fullPath},
               {"41", "5", menus},
               {"42", "6", markupOf({"##LIERF03", "##LIERI01flottant", "¶"})},
               {"43", "7", markupOf({"##OBJTIT", "##LIERTau titre#PAG012", "##OBJPRINCIPAL"})},
               // The second line starts a quarter line lower: on no whole pixel.
               {"44", "8",
                markupOf({"##SI12", "mx ", "##LIERTmx#PAG012", " mx¶", "##DECAB2DEF", "mx ",
                          "##LIERTmx#PAG012", " mx¶", "##LIERTSciences && vie#PAG012", " ",
                          "##LIERT&Voir#PAG030", " ", "##LIERTVoir#PAG030", "¶"})},
               // Each caption printed, a blank line, then the same caption as a link, and a blank
               // line that keeps the next face's ink apart.
               {"45", "9",
                markupOf({"##SI12", "Voir la leçon¶", "¶", "##LIERTVoir la leçon#PAG012", "¶", "¶",
                          "##BOL1", "##ITA1", "Exercice 3 : l'énergie¶", "¶",
                          "##LIERTExercice 3 : l'énergie#PAG012", "¶", "¶", "##BOL0", "##ITA0",
                          "##FONT02", "##SI14", "Réfraction «prisme»¶", "¶",
                          "##LIERTRéfraction «prisme»#PAG012", "¶", "¶",
                          // Letters the face lacks come from another face.
                          "##FONT04", "x² + y³ µ Ω ± ≤¶", "¶", "##LIERTx² + y³ µ Ω ± ≤#PAG012", "¶",
                          "¶", "##UND1", "x² + y³ µ Ω ± ≤¶", "¶", "##LIERTx² + y³ µ Ω ± ≤#PAG012",
                          "¶", "¶", "##UND0", "##FONT03", "JKL¶", "¶", "##LIERTJKL#PAG012", "¶",
                          "¶"})}});
    }
};

TEST_F(Links, TextLinkSitsAtThePenAndItsClickFollowsItsTag) {
    Label* link = m->Labelien[0];
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->parentWidget(), m->PictureTEXTE);
    EXPECT_EQ(link->caption(), QStringLiteral("Voir la leçon"));
    EXPECT_EQ(link->tag, QStringLiteral("PAG012"));
    EXPECT_EQ(link->pos(),
              QPoint(pixels(m->PictureTEXTE->textWidth(QStringLiteral("Accueil "))), 0));
    EXPECT_EQ(link->mousePointer(), pointers::Link);

    click(link);
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    EXPECT_EQ(link->mousePointer(), pointers::Link);
    EXPECT_EQ(m->mousePointer(), pointers::Default);
    // Page 12 claimed element 0 again, the lowest free one, for its own link; its second
    // link tag, whose only "#" ends the line, claimed nothing.
    EXPECT_EQ(link->tag, QStringLiteral("PAG001"));
    EXPECT_FALSE(m->Labelien[1]->isVisible());
    EXPECT_TRUE(m->Labelien[1]->tag.isEmpty());
}

TEST_F(Links, ALinkGoesIntoTheBoxTheMarkupDrawsOnAndStaysThere) {
    showPage(43);
    Label* link = m->Labelien[0];
    EXPECT_EQ(link->parentWidget(), m->titre);
    EXPECT_TRUE(link->isVisible());
    showPage(30); // released, hidden, still in the title strip
    EXPECT_EQ(link->parentWidget(), m->titre);
    EXPECT_FALSE(link->isVisible());
    showPage(12);
    EXPECT_EQ(link->parentWidget(), m->PictureTEXTE);
}

TEST_F(Links, IconLinkShowsItsPictureAndItsClickFollowsItsTag) {
    Image* icon = m->Imagelien[0];
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->picture().toImage(), imageList1(7).toImage());
    EXPECT_EQ(icon->size(), QSize(32, 32));
    const Label* text = m->Labelien[0];
    EXPECT_GT(icon->x(), text->x() + text->width()); // " et " lies between them

    Image* tooltip = m->Imagelien[1];
    EXPECT_EQ(tooltip->picture().toImage(), imageList2(2).toImage());
    EXPECT_EQ(tooltip->toolTip(), QStringLiteral("Vidéo du montage"));

    click(icon);
    EXPECT_EQ(v.shownPage(), QStringLiteral("30"));
    EXPECT_EQ(icon->mousePointer(), pointers::Link);
    EXPECT_FALSE(icon->isVisible());
}

// The label's text and the text printed beside it, in the same face and size, stand on one
// baseline, also on a line whose pen lies between two pixels.
TEST_F(Links, LabelTextSharesTheBaselineOfThePrintedText) {
    showPage(44);
    const QImage page = m->PictureTEXTE->grab().toImage();
    const auto inkBottom = [&](QRect area) {
        int bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(page.pixel(x, y)) < 160) bottom = y;
        return bottom;
    };
    for (Label* link : {m->Labelien[0], m->Labelien[1]}) {
        const QRect label = link->geometry();
        ASSERT_TRUE(link->isVisible());
        const int printed = inkBottom(QRect(0, label.top(), label.left(), label.height()));
        ASSERT_GE(printed, 0);
        EXPECT_EQ(inkBottom(label), printed) << "label at " << label.top();
    }
    // The second line's pen, a line and a quarter down, lies between two pixels.
    EXPECT_NE(std::fmod(1.25 * m->PictureTEXTE->textHeight(QStringLiteral("Wq")) / 15, 1.0), 0);
}

// A link's caption looks exactly as the same text printed on the box: same face, same
// glyphs, same places, whatever the face, its style or the faces the letters come from.
TEST_F(Links, LinkCaptionIsDrawnAsThePrintedText) {
    showPage(45);
    // The fifth caption is printed underlined; its link is underlined as the hover emphasis
    // underlines it.
    m->Labelien[4]->setFontUnderline(true);
    const QImage page = m->PictureTEXTE->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i) {
        const Label* link = m->Labelien[static_cast<std::size_t>(i)];
        ASSERT_TRUE(link->isVisible()) << i;
        const QRect shown = link->geometry();
        const QRect printed = shown.translated(0, -2 * shown.height());
        ASSERT_GE(printed.top(), 0) << i;
        int differing = 0, inked = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = page.pixel(shown.topLeft() + QPoint(x, y));
                if (a != page.pixel(printed.topLeft() + QPoint(x, y))) ++differing;
                if (qGray(a) < 160) ++inked;
            }
        EXPECT_EQ(differing, 0) << "caption " << i << ": " << link->caption().toStdString();
        EXPECT_GT(inked, 10) << i;
    }
}

// As the platform's labels do: "&&" shows one "&", a lone "&" marks the letter after it,
// which is underlined and takes no room of its own.
TEST_F(Links, AmpersandsOfACaptionMarkItsAccessLetter) {
    const struct {
        const char* caption;
        const char* shown;
        int letter;
    } cases[] = {{"Sciences && vie", "Sciences & vie", -1},
                 {"&Voir", "Voir", 0},
                 {"S&uivant", "Suivant", 1},
                 {"fin&", "fin", -1},
                 {"a&b&c", "abc", 1},
                 {"&&&x", "&x", 1}};
    for (const auto& c : cases) {
        const AccessMarked a = accessMarked(QString::fromUtf8(c.caption));
        EXPECT_EQ(a.text, QString::fromUtf8(c.shown)) << c.caption;
        EXPECT_EQ(a.letter, c.letter) << c.caption;
    }

    showPage(44);
    const Label* sciences = m->Labelien[2];
    Label* marked = m->Labelien[3];
    Label* plain = m->Labelien[4];
    EXPECT_EQ(sciences->caption(), QStringLiteral("Sciences && vie"));
    EXPECT_NEAR(sciences->width(),
                m->PictureTEXTE->textWidth(QStringLiteral("Sciences & vie")) / 15, 1);
    EXPECT_EQ(marked->size(), plain->size());
    // The underline of the V is the only difference between the two.
    const QImage a = marked->grab().toImage();
    const QImage b = plain->grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    int differing = 0, rightOfTheV = 0;
    const int v = static_cast<int>(m->PictureTEXTE->textWidth(QStringLiteral("V")) / 15);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
                if (x > v + 1) ++rightOfTheV;
            }
    EXPECT_GT(differing, 3);
    EXPECT_EQ(rightOfTheV, 0);
}

TEST_F(Links, TwoLineCaptionMakesALabelTwoLinesHigh) {
    const Label* un = m->Labelien[0];
    const Label* two = m->Labelien[1];
    EXPECT_EQ(two->tag, QStringLiteral("PAG030"));
    EXPECT_TRUE(two->caption().startsWith(QStringLiteral("Pour en savoir plus")));
    EXPECT_TRUE(two->caption().endsWith(QStringLiteral("cliquer ici")));
    EXPECT_GT(two->height(), un->height() * 3 / 2);
    EXPECT_LT(two->width(),
              2 * pixels(m->PictureTEXTE->textWidth(QStringLiteral("Pour en savoir plus"))));
}

TEST_F(Links, FullPoolsGiveElementZeroToTheLastLink) {
    showPage(40);
    EXPECT_EQ(m->Labelien[0]->caption(), QStringLiteral("L30"));
    EXPECT_EQ(m->Labelien[0]->tag, QStringLiteral("PAG130"));
    EXPECT_EQ(m->Labelien[1]->tag, QStringLiteral("PAG101"));
    EXPECT_EQ(m->Labelien[29]->tag, QStringLiteral("PAG129"));
    EXPECT_GT(m->Labelien[0]->x(), m->Labelien[29]->x());
    EXPECT_EQ(m->Imagelien[0]->tag, QStringLiteral("PAG218"));
    EXPECT_EQ(m->Imagelien[17]->tag, QStringLiteral("PAG217"));
}

TEST_F(Links, EleventhItemOverwritesTheFirstAndEachButtonKeepsItsOwnMenu) {
    showPage(41);
    const auto& firstButton = m->MenusFlottants[0];
    EXPECT_EQ(firstButton[0][1], QStringLiteral("Item 12"));
    EXPECT_EQ(firstButton[0][2], QStringLiteral("PAG022"));
    for (int j = 1; j < 10; ++j)
        EXPECT_EQ(firstButton[static_cast<size_t>(j)][1], QStringLiteral("Item %1").arg(j + 1));
    const auto& second = m->MenusFlottants[1];
    EXPECT_EQ(second[0][1], QStringLiteral("Douze"));
    EXPECT_EQ(second[1][1], QStringLiteral("Trente"));
    EXPECT_TRUE(second[2][1].isEmpty());

    QStringList views;
    pickFromMenu(m->Imagelien[1], 0, &views);
    EXPECT_EQ(views, (QStringList{QStringLiteral("Douze"), QStringLiteral("Trente")}));
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    EXPECT_FALSE(menuflotLoaded());
}

TEST_F(Links, MenuShowsOnlyCaptionedEntriesInTheirOrder) {
    showPage(42);
    auto& table = m->MenusFlottants[0];
    table[0][1] = QStringLiteral("zéro");
    table[0][2] = QStringLiteral("PAG030");
    table[2][1] = QStringLiteral("deux");
    table[2][2] = QStringLiteral("PAG012");
    table[3][2] = QStringLiteral("PAG030"); // a code without a caption does not show
    table[5][1] = QStringLiteral("cinq, sans code");

    QStringList views;
    pickFromMenu(m->Imagelien[0], 1, &views);
    EXPECT_EQ(views, (QStringList{QStringLiteral("zéro"), QStringLiteral("deux"),
                                  QStringLiteral("cinq, sans code")}));
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
}

TEST_F(Links, DismissedOrEmptyMenuLeavesThePage) {
    showPage(42);
    m->MenusFlottants[0][4][1] = QStringLiteral("quatre");
    m->MenusFlottants[0][4][2] = QStringLiteral("PAG012");
    pickFromMenu(m->Imagelien[0], -1); // Escape
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_FALSE(menuflotLoaded());

    m->MenusFlottants[0][4][1].clear();
    click(m->Imagelien[0]); // no entry: nothing pops up
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_FALSE(menuflotLoaded());
}

TEST_F(Links, LowerCaseFlottantIsFollowedAsALinkCode) {
    showPage(42);
    Image* image = m->Imagelien[1];
    ASSERT_EQ(image->tag, QStringLiteral("flottant"));
    m->MenusFlottants[1][0][1] = QStringLiteral("jamais montré");
    click(image);
    EXPECT_FALSE(menuflotLoaded());
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_EQ(image->mousePointer(), pointers::Link);
    EXPECT_EQ(m->mousePointer(), pointers::Default);
}

TEST(ListesImages, HoldTheirPicturesFromOne) {
    ensureApplication();
    for (int n : {0, 27, -1})
        EXPECT_TRUE(imageList1(n).isNull()) << n;
    for (int n : {0, 8})
        EXPECT_TRUE(imageList2(n).isNull()) << n;
    QList<QImage> views;
    for (int n = 1; n <= 26; ++n) {
        const QImage im = imageList1(n).toImage();
        EXPECT_EQ(im.size(), QSize(32, 32)) << n;
        EXPECT_FALSE(views.contains(im)) << n;
        views << im;
    }
    for (int n = 1; n <= 7; ++n) {
        const QImage im = imageList2(n).toImage();
        EXPECT_EQ(im.size(), QSize(81, 14)) << n;
        EXPECT_FALSE(views.contains(im)) << n;
        views << im;
    }
}

// A double click, as the window system delivers it (press, release, press, release in quick
// succession), follows one link: after the first click the next page's control at the same
// place must not take the rest of the double click as a click of its own.
class DoubleClicks : public LinksWindow {
protected:
    void SetUp() override {
        std::vector<CoursePage> pages;
        auto page = [&](const char* n, std::initializer_list<std::string> markup) {
            CoursePage p{n, n, markupOf(markup)};
            p.precedent = p.suite = true;
            pages.push_back(p);
        };
        page("1", {"##LIERTAller à la page deux#PAG002", "¶"});
        page("2", {"##LIERTRetour à la page une#PAG001", "¶"});
        page("3", {"##LIERI01PAG004", "¶"});
        page("4", {"##LIERI01PAG003", "¶"});
        page("5", {"Fin¶"});
        start(pages);
    }
    // Near the control's top-left corner: an icon is taller than the one-line text box that
    // holds it, and the box clips it.
    void doubleClick(QWidget* w) {
        QTest::mouseDClick(m->windowHandle(), Qt::LeftButton, {}, w->mapTo(m, QPoint(4, 4)));
    }
};

TEST_F(DoubleClicks, FollowOneLinkAndLeaveTheNextClickWhole) {
    Label* text = m->Labelien[0];
    Image* icon = m->Imagelien[0];
    for (auto [from, control, to] : {std::tuple{1, static_cast<QWidget*>(text), 2},
                                     std::tuple{3, static_cast<QWidget*>(icon), 4},
                                     std::tuple{1, static_cast<QWidget*>(m->suite), 2}}) {
        SCOPED_TRACE(from);
        QTest::qWait(QTest::mouseDoubleClickInterval + 50); // the last press is no first click
        showPage(from);
        ASSERT_TRUE(control->isVisible());
        doubleClick(control);
        EXPECT_EQ(v.shownPage().toStdString(), std::to_string(to));
    }
    // A plain click after a double click is a click.
    QTest::qWait(QTest::mouseDoubleClickInterval + 50);
    showPage(1);
    click(text);
    EXPECT_EQ(v.shownPage(), QStringLiteral("2"));
}
