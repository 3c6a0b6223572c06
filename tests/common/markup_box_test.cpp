#include "platform/forms/markup_box.h"

#include <gtest/gtest.h>

using zorv::MarkupBox;

TEST(MarkupBox, KeepsLineEndsAndCountsCrLfAsTwo) {
    MarkupBox box;
    box.setText(QStringLiteral("abc\r\ndef\r\n"));
    EXPECT_EQ(box.length(), 10);
    EXPECT_EQ(box.find(QStringLiteral("\r\n"), 0), 3);
    EXPECT_EQ(box.find(QStringLiteral("\r\n"), 4), 8);
    EXPECT_EQ(box.find(QStringLiteral("\r\n"), 9), -1);
    box.setSelStart(5);
    box.setSelLength(3);
    EXPECT_EQ(box.selText(), QStringLiteral("def"));
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(box.find(QStringLiteral("\r\n"), 0), -1);
}

TEST(MarkupBox, FindIgnoresCaseButNotAccents) {
    MarkupBox box;
    box.setText(QStringLiteral("Électron et ELECTRON"));
    EXPECT_EQ(box.find(QStringLiteral("électron"), 0), 0);
    EXPECT_EQ(box.find(QStringLiteral("electron"), 0), 12);
    EXPECT_EQ(box.find(QStringLiteral("electron"), 0, 15), -1); // must end before the end
}

TEST(MarkupBox, WholeWords) {
    MarkupBox box;
    box.setText(QStringLiteral("l electron"));
    EXPECT_EQ(box.find(QStringLiteral("electron"), 0, -1, MarkupBox::WholeWord), 2);
    box.setText(QStringLiteral("electronvolt puis l'electron."));
    EXPECT_EQ(box.find(QStringLiteral("electron"), 0, -1, MarkupBox::WholeWord), 20);
    box.setText(QStringLiteral("electronvolt"));
    EXPECT_EQ(box.find(QStringLiteral("electron"), 0, -1, MarkupBox::WholeWord), -1);
    // Digits are part of a word: "5" is not a whole word of "15" nor of "5e".
    box.setText(QStringLiteral("15 5e 5"));
    EXPECT_EQ(box.find(QStringLiteral("5"), 0, -1, MarkupBox::WholeWord), 6);
}

TEST(MarkupBox, SelectionEdits) {
    MarkupBox box;
    box.setText(QStringLiteral("le chat noir"));
    box.setSelStart(3);
    box.setSelLength(4);
    box.setSelText(QStringLiteral("chien"));
    EXPECT_EQ(box.text(), QStringLiteral("le chien noir"));
    box.setSelStart(0);
    box.insertAtSelection(QStringLiteral(">> "));
    EXPECT_EQ(box.text(), QStringLiteral(">> le chien noir"));
    box.setSelStart(100); // clamped to the end
    EXPECT_EQ(box.selStart(), box.length());
}
