// The hover emphasis of text links: the pointer over a link emphasises it alone; over the
// page's surfaces it clears every link; over the other controls it changes nothing.
#include "links_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

using namespace zorv;
using namespace zorv::test;

namespace {

// Links 0 to 7 on one line each; link 5 is bold by the markup.
std::string huitLiens() {
    std::string s;
    for (int i = 0; i < 8; ++i) {
        if (i == 5) s += "##BOL1\r\n";
        s += "##LIERTlien " + std::to_string(i) + "#PAG002\r\n";
        if (i == 5) s += "##BOL0\r\n";
        s += "\xC2\xB6\r\n";
    }
    return s + "fin\xC2\xB6\r\n";
}

} // namespace

class Survol : public FenetreLiens {
protected:
    void SetUp() override {
        demarrer({{"1", "1", huitLiens()}, {"2", "2", balisage({"##LIERTseul#PAG001", "¶"})}});
    }
    bool gras(int i) const { return m->Labelien[static_cast<size_t>(i)]->font().bold(); }
    bool souligne(int i) const { return m->Labelien[static_cast<size_t>(i)]->font().underline(); }
    // A point of the text box below every link.
    QPoint sousLesLiens() const { return {10, m->Labelien[7]->geometry().bottom() + 40}; }
};

TEST_F(Survol, BoldFollowsThePointerFromLinkToLinkAndLeavesOnThePage) {
    m->StyleSurvol = 0;
    ASSERT_TRUE(gras(5));
    survoler(m->Labelien[3]);
    EXPECT_TRUE(gras(3));
    EXPECT_FALSE(gras(5)); // the markup's bold goes with the first clearing

    survoler(m->Labelien[7]);
    EXPECT_FALSE(gras(3));
    EXPECT_TRUE(gras(7));
    for (int i : {0, 1, 2, 4, 5, 6})
        EXPECT_FALSE(gras(i)) << i;

    survoler(m->PictureTEXTE, sousLesLiens());
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(gras(i)) << i;
}

TEST_F(Survol, OtherControlsKeepTheEmphasis) {
    m->StyleSurvol = 0;
    survoler(m->Labelien[2]);
    ASSERT_TRUE(gras(2));
    survoler(m->bastitre);
    EXPECT_TRUE(gras(2));
    survoler(m->Command2);
    EXPECT_TRUE(gras(2));

    survoler(m->titre, {5, 5});
    EXPECT_FALSE(gras(2));
}

TEST_F(Survol, UnderlineLeavesTheMarkupsBoldAlone) {
    m->StyleSurvol = 1;
    survoler(m->Labelien[5]);
    EXPECT_TRUE(souligne(5));
    EXPECT_TRUE(gras(5));
    survoler(m->Labelien[3]);
    EXPECT_FALSE(souligne(5));
    EXPECT_TRUE(gras(5));
    EXPECT_TRUE(souligne(3));

    survoler(m->PictureTEXTE, sousLesLiens());
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(souligne(i)) << i;
    EXPECT_TRUE(gras(5));
}

TEST_F(Survol, UnderlineOutlivesThePageWhileBoldIsRenderedAgain) {
    m->StyleSurvol = 1;
    survoler(m->Labelien[0]);
    montrer(2); // element 0 is claimed again; the renderer copies bold, not underline
    EXPECT_EQ(m->Labelien[0]->caption(), QStringLiteral("seul"));
    EXPECT_TRUE(souligne(0));

    m->StyleSurvol = 0;
    survoler(m->Labelien[0]);
    montrer(1);
    EXPECT_FALSE(gras(0));
}
