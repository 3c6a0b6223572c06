// The list box and the progress bar of the search window.
#include "application.h"
#include "common/resume.h"
#include "platform/forms/list_box.h"
#include "platform/forms/progress_bar.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

std::vector<std::pair<std::string, std::int32_t>> contents(const ListBox& l) {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (int i = 0; i < l.listCount(); ++i)
        out.emplace_back(l.list(i).toStdString(), l.itemData(i));
    return out;
}

const char* const kTitles[] = {"zinc",       "Le travail",   "atome",   "Électricité",
                               "Chimie",     "L'atome",      "énergie", "Atome",
                               "La lumière", "electron",     "Eau",     "chimie",
                               "Ångström",   "12 exercices", "co-op",   "coop"};

// French order, letter case ignored and accents counted; hyphens and apostrophes weigh only
// between otherwise equal titles; equal titles in the order they came.
const std::vector<std::pair<std::string, std::int32_t>> kSorted = {
    {"12 exercices", 14}, {"Ångström", 13},   {"atome", 3},      {"Atome", 8},
    {"Chimie", 5},        {"chimie", 12},     {"co-op", 15},     {"coop", 16},
    {"Eau", 11},          {"Électricité", 4}, {"electron", 10},  {"énergie", 7},
    {"La lumière", 9},    {"L'atome", 6},     {"Le travail", 2}, {"zinc", 1}};

TEST(ListBox, SortedOneByOneOrInOneBatchAlike) {
    test::ensureApplication();
    ListBox one(true), batch(true);
    std::vector<ListBox::Entry> entries;
    std::int32_t page = 0;
    for (const char* t : kTitles) {
        one.addEntry(QString::fromUtf8(t));
        one.setItemData(one.newIndex(), ++page);
        entries.push_back({QString::fromUtf8(t), page});
    }
    batch.addEntries(entries);
    EXPECT_EQ(contents(one), kSorted);
    EXPECT_EQ(contents(batch), kSorted);
    EXPECT_EQ(batch.newIndex(), 7) << "where the last entry went";

    // A second batch merges after the equal entries already there.
    batch.addEntries({{QStringLiteral("ATOME"), 99}, {QStringLiteral("aaa"), 98}});
    EXPECT_EQ(batch.list(3), QStringLiteral("atome"));
    EXPECT_EQ(batch.itemData(5), 99);
    EXPECT_EQ(batch.itemData(1), 98);
    EXPECT_EQ(batch.listCount(), 18);
}

TEST(ListBox, IndexesSelectionAndClear) {
    test::ensureApplication();
    ListBox l(false);
    l.addEntries({{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}});
    EXPECT_EQ(l.list(0), QStringLiteral("b")) << "an unsorted list keeps the order";
    EXPECT_EQ(l.listIndex(), -1);
    l.setListIndex(1);
    EXPECT_EQ(l.listIndex(), 1);
    l.setListIndex(-1);
    EXPECT_EQ(l.listIndex(), -1);
    for (int bad : {-1, 2})
        EXPECT_THROW(l.list(bad), StepError) << bad;
    EXPECT_THROW(l.setItemData(2, 0), StepError);
    EXPECT_THROW(l.setListIndex(2), StepError);
    l.setListIndex(0);
    l.clearEntries();
    EXPECT_EQ(l.listCount(), 0);
    EXPECT_EQ(l.listIndex(), -1);
}

TEST(ListBox, DoubleClickAndKeys) {
    test::ensureApplication();
    ListBox l(true);
    l.addEntries({{QStringLiteral("a"), 1}});
    l.resize(200, 100);
    l.show();
    QSignalSpy dbl(&l, &ListBox::dblClick);
    QSignalSpy keys(&l, &ListBox::keyPress);
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(0)).center());
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(l.listIndex(), 0);
    QTest::keyClick(&l, Qt::Key_Return);
    QTest::keyClick(&l, Qt::Key_X);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 13);
    EXPECT_EQ(keys.at(1).at(0).toInt(), int('x'));
}

TEST(ProgressBar, RangeAndValueRefusedOutsideTheirBounds) {
    test::ensureApplication();
    ProgressBar bar;
    EXPECT_EQ(bar.min(), 0);
    EXPECT_EQ(bar.max(), 100);
    bar.setMin(1);
    EXPECT_EQ(bar.value(), 1);
    // A table of one record or none gives a maximum of 1 or 0: refused, the range stays.
    for (int bad : {1, 0, -5})
        EXPECT_THROW(bar.setMax(bad), StepError) << bad;
    EXPECT_EQ(bar.max(), 100);
    EXPECT_THROW(bar.setMin(100), StepError);
    EXPECT_THROW(bar.setValue(0), StepError);
    EXPECT_THROW(bar.setValue(101), StepError);
    bar.setValue(100);
    EXPECT_EQ(bar.value(), 100);
}

// The bar is drawn again only when a chunk appears: a walk of 2,000 records over a strip
// 393 pixels wide draws it a few dozen times.
TEST(ProgressBar, DrawnAgainOnlyWhenAChunkAppears) {
    test::ensureApplication();
    struct Counting : ProgressBar {
        int paints = 0;
        void paintEvent(QPaintEvent* e) override {
            ++paints;
            ProgressBar::paintEvent(e);
        }
    } bar;
    bar.resize(393, 17);
    bar.show();
    QCoreApplication::processEvents();
    bar.setMin(1);
    bar.setMax(1999);
    const int before = bar.paints;
    for (int v = 1; v <= 1999; ++v)
        bar.setValue(v);
    const int drawn = bar.paints - before;
    EXPECT_EQ(drawn, bar.chunks());
    EXPECT_GT(drawn, 20);
    EXPECT_LT(drawn, 60);
}

} // namespace
