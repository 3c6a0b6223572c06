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
std::string eightLinks() {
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

class Hover : public LinksWindow {
protected:
    void SetUp() override {
        start({{"1", "1", eightLinks()}, {"2", "2", markupOf({"##LIERTseul#PAG001", "¶"})}});
    }
    bool bold(int i) const { return m->Labelien[static_cast<size_t>(i)]->font().bold(); }
    bool underline(int i) const { return m->Labelien[static_cast<size_t>(i)]->font().underline(); }
    // A point of the text box below every link.
    QPoint underLinks() const { return {10, m->Labelien[7]->geometry().bottom() + 40}; }
};

TEST_F(Hover, BoldFollowsThePointerFromLinkToLinkAndLeavesOnThePage) {
    m->StyleSurvol = 0;
    ASSERT_TRUE(bold(5));
    hover(m->Labelien[3]);
    EXPECT_TRUE(bold(3));
    EXPECT_FALSE(bold(5)); // the markup's bold goes with the first clearing

    hover(m->Labelien[7]);
    EXPECT_FALSE(bold(3));
    EXPECT_TRUE(bold(7));
    for (int i : {0, 1, 2, 4, 5, 6})
        EXPECT_FALSE(bold(i)) << i;

    hover(m->PictureTEXTE, underLinks());
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(bold(i)) << i;
}

TEST_F(Hover, OtherControlsKeepTheEmphasis) {
    m->StyleSurvol = 0;
    hover(m->Labelien[2]);
    ASSERT_TRUE(bold(2));
    hover(m->bastitre);
    EXPECT_TRUE(bold(2));
    hover(m->Command2);
    EXPECT_TRUE(bold(2));

    hover(m->titre, {5, 5});
    EXPECT_FALSE(bold(2));
}

TEST_F(Hover, UnderlineLeavesTheMarkupsBoldAlone) {
    m->StyleSurvol = 1;
    hover(m->Labelien[5]);
    EXPECT_TRUE(underline(5));
    EXPECT_TRUE(bold(5));
    hover(m->Labelien[3]);
    EXPECT_FALSE(underline(5));
    EXPECT_TRUE(bold(5));
    EXPECT_TRUE(underline(3));

    hover(m->PictureTEXTE, underLinks());
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(underline(i)) << i;
    EXPECT_TRUE(bold(5));
}

TEST_F(Hover, UnderlineOutlivesThePageWhileBoldIsRenderedAgain) {
    m->StyleSurvol = 1;
    hover(m->Labelien[0]);
    showPage(2); // element 0 is claimed again; the renderer copies bold, not underline
    EXPECT_EQ(m->Labelien[0]->caption(), QStringLiteral("seul"));
    EXPECT_TRUE(underline(0));

    m->StyleSurvol = 0;
    hover(m->Labelien[0]);
    showPage(1);
    EXPECT_FALSE(bold(0));
}
