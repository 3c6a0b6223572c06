#include "common/french_date.h"

#include <QLocale>

#include <gtest/gtest.h>

using zorv::frenchFullDate;
using zorv::frenchLongDate;

TEST(FrenchLongDate, TwoDigitDayFrenchMonthFourDigitYearWhateverTheLocale) {
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German), QLocale::c()}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(frenchLongDate(QDate(2024, 3, 5)), QStringLiteral("05 mars 2024"));
        EXPECT_EQ(frenchLongDate(QDate(2001, 2, 1)), QStringLiteral("01 février 2001"));
        EXPECT_EQ(frenchLongDate(QDate(1999, 8, 31)), QStringLiteral("31 août 1999"));
        EXPECT_EQ(frenchLongDate(QDate(2010, 12, 25)), QStringLiteral("25 décembre 2010"));
        EXPECT_EQ(frenchLongDate(QDate(987, 1, 9)), QStringLiteral("09 janvier 0987"));
        EXPECT_EQ(frenchLongDate(QDate()), QString());
    }
    QLocale::setDefault(saved);
}

TEST(FrenchFullDate, WeekdayBeforeTheLongDateWhateverTheLocale) {
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        QLocale::setDefault(locale);
        // One date for each weekday, Monday to Sunday.
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 5)), QStringLiteral("lundi 05 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 6)), QStringLiteral("mardi 06 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 7)), QStringLiteral("mercredi 07 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 8)), QStringLiteral("jeudi 08 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 9)), QStringLiteral("vendredi 09 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 10)), QStringLiteral("samedi 10 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate(2001, 3, 11)), QStringLiteral("dimanche 11 mars 2001"));
        EXPECT_EQ(frenchFullDate(QDate()), QString());
    }
    QLocale::setDefault(saved);
}
