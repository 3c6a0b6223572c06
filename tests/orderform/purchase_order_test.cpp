// The printed purchase order on the recording printer (exact twips of the fixed metrics) and
// once on paper, as a PDF read back with pdftotext.
#include "application.h"
#include "orderform/purchase_order.h"
#include "platform/forms/system_printer.h"
#include "platform/recording/recorded_printer.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace zorv;

namespace {

const OrderDetails kBuyer{
    QStringLiteral("Dupont"), QStringLiteral("Jean"),  QStringLiteral("3, rue des Lilas"),
    QStringLiteral("75001"),  QStringLiteral("Paris"), QStringLiteral("jean.dupont@example.fr")};

// One printed text of the trace.
struct Printed {
    double x = 0;
    double y = 0;
    QString text;
};

struct Printout {
    std::vector<Printed> texts;
    std::vector<double> rules; // heights of the lines across the page
    bool ended = false;
    bool sent = false;

    std::optional<Printed> find(const QString& text) const {
        for (const Printed& p : texts)
            if (p.text == text) return p;
        return std::nullopt;
    }
    // The non-empty texts printed at height y, in order.
    QStringList at(double y) const {
        QStringList out;
        for (const Printed& p : texts)
            if (p.y == y && !p.text.isEmpty()) out << p.text;
        return out;
    }
};

Printout print(const OrderDetails& details, QDate today) {
    TraceLog log;
    RecordedPrinter printer(log);
    Printout out;
    out.sent = printPurchaseOrder(printer, details, today);
    static const QRegularExpression text(
        QStringLiteral(R"re(^print x=(-?\d+) y=(-?\d+) text="((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression rule(
        QStringLiteral(R"(^line kind=segment x1=0 y1=(\d+) x2=11000 y2=\1 color=#000000)"));
    for (const QString& line : log.lines()) {
        if (const auto m = text.match(line); m.hasMatch())
            out.texts.push_back(
                {m.captured(1).toDouble(), m.captured(2).toDouble(),
                 m.captured(3).replace(QStringLiteral("\\\""), QStringLiteral("\""))});
        else if (const auto r = rule.match(line); r.hasMatch())
            out.rules.push_back(r.captured(1).toDouble());
        else if (line == QLatin1String("enddoc"))
            out.ended = true;
        else
            ADD_FAILURE() << "unexpected line " << line.toStdString();
    }
    return out;
}

TEST(PrixCommande, TwoDigitYearRuleAsWritten) {
    struct Case {
        QDate date;
        const char* price;
    };
    const Case cases[] = {
        {QDate(2000, 1, 1), "95 F"},
        {QDate(2000, 9, 30), "95 F"},
        {QDate(2000, 10, 1), "125 F"},
        {QDate(2000, 12, 31), "125 F"},
        {QDate(2001, 9, 30), "95 F"},
        {QDate(2001, 10, 1), "95 F"},
        {QDate(2001, 10, 15), "95 F"},
        {QDate(2001, 10, 16), "125 F"},
        {QDate(2001, 12, 31), "125 F"},
        {QDate(2002, 1, 1), "125 F"},
        {QDate(1999, 5, 1), "125 F"},
        {QDate(2026, 1, 15), "125 F"},
        // Not a comparison of whole dates: the years ending in 00 and 01 come round again.
        {QDate(2100, 9, 30), "95 F"},
        {QDate(2100, 10, 1), "125 F"},
        {QDate(2101, 10, 15), "95 F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrixCommande(c.date), QString::fromLatin1(c.price))
            << c.date.toString(Qt::ISODate).toStdString();
}

// The date in French, the price in the payment line, and the offer line, or a blank line in
// its place so that the lines below keep their places.
TEST(PurchaseOrder, DateAndPriceOverDates) {
    struct Case {
        QDate date;
        const char* written;
        const char* price;
        bool offer;
    };
    const Case cases[] = {
        {QDate(2000, 9, 30), "samedi 30 septembre 2000", "95 F", true},
        {QDate(2000, 11, 1), "mercredi 01 novembre 2000", "125 F", false},
        {QDate(2001, 10, 15), "lundi 15 octobre 2001", "95 F", true},
        {QDate(2001, 10, 16), "mardi 16 octobre 2001", "125 F", false},
        {QDate(2026, 3, 5), "jeudi 05 mars 2026", "125 F", false},
    };
    const QString offer = QStringLiteral("Offre valable jusqu’au 15 octobre 2001.");
    const QString payment =
        QStringLiteral("Envoyer ce bon de commande, accompagné d'un chèque d'un montant de ");
    std::optional<Printed> reference; // where the payment line stands on every date
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Printout out = print(kBuyer, c.date);
        EXPECT_TRUE(out.sent);
        EXPECT_TRUE(out.ended);
        const auto date = out.find(QStringLiteral("Date de la commande : "));
        ASSERT_TRUE(date);
        EXPECT_EQ(out.at(date->y), (QStringList{QStringLiteral("Date de la commande : "),
                                                QString::fromUtf8(c.written)}));
        const auto pay = out.find(payment);
        ASSERT_TRUE(pay);
        EXPECT_EQ(out.at(pay->y), (QStringList{payment, QString::fromLatin1(c.price),
                                               QStringLiteral(" à l'ordre")}));
        // The conditions begin one line below the third rule.
        ASSERT_EQ(out.rules.size(), 3u);
        const double conditions = out.rules[2] + 240;
        EXPECT_EQ(out.at(conditions), c.offer ? QStringList{offer} : QStringList{});
        EXPECT_EQ(out.find(offer).has_value(), c.offer);
        const auto next = out.find(QStringLiteral("Offre valable uniquement pour la France "
                                                  "métropolitaine."));
        ASSERT_TRUE(next);
        EXPECT_EQ(next->y, conditions + 240);
        if (!reference) reference = pay;
        EXPECT_EQ(pay->y, reference->y);
        EXPECT_EQ(pay->x, 1100); // the margin, a tenth of the width
    }
}

TEST(PurchaseOrder, HeaderCentredWithTheSuffixRaised) {
    const Printout out = print(kBuyer, QDate(2001, 3, 5));
    const auto title = out.find(QStringLiteral("Bon de commande Élève"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, (11000 - 21 * 360) / 2.0); // 36 points: 360 twips a character
    EXPECT_EQ(title->y, 240);                      // below a blank line of 10 points
    // Centred once on "Vastelune Orbane" at 36 points; the suffix, at 28, follows with its
    // top level with the other runs'.
    const double y = title->y + 864;
    EXPECT_EQ(out.at(y), (QStringList{QStringLiteral("Vastelune Or"), QStringLiteral("ban"),
                                      QStringLiteral("e")}));
    EXPECT_EQ(out.find(QStringLiteral("Vastelune Or"))->x, (11000 - 16 * 360) / 2.0);
    EXPECT_EQ(out.find(QStringLiteral("ban"))->x, 2620 + 12 * 360);
    EXPECT_EQ(out.find(QStringLiteral("e"))->x, 2620 + 12 * 360 + 3 * 280);
    // The publisher, centred.
    const auto publisher = out.find(QStringLiteral("EDITIONS BRUNAX"));
    ASSERT_TRUE(publisher);
    EXPECT_EQ(publisher->x, (11000 - 15 * 100) / 2.0);
}

// Without an e-mail address neither it nor the blank line before it is printed: every later
// line stands two 10-point lines (480 twips) higher. The rules lie at the pen's height, each
// at the top of the blank line that follows it.
TEST(PurchaseOrder, EmailLineAndTheRules) {
    OrderDetails without = kBuyer;
    without.emile = QStringLiteral("   ");
    OrderDetails with = kBuyer;
    with.emile = QStringLiteral("  jean@example.fr");
    const Printout a = print(with, QDate(2001, 3, 5));
    const Printout b = print(without, QDate(2001, 3, 5));

    const auto email = a.find(QStringLiteral("Adresse électronique : "));
    ASSERT_TRUE(email);
    EXPECT_EQ(email->x, 1100);
    EXPECT_EQ(a.at(email->y), (QStringList{QStringLiteral("Adresse électronique : "),
                                           QStringLiteral("  jean@example.fr")}));
    EXPECT_FALSE(b.find(QStringLiteral("Adresse électronique : ")));
    const auto town = a.find(QStringLiteral("Paris"));
    ASSERT_TRUE(town);
    EXPECT_EQ(email->y, town->y + 480); // a blank line between

    EXPECT_EQ(a.rules, (std::vector<double>{3072, 4752, 5808}));
    EXPECT_EQ(b.rules, (std::vector<double>{3072, 4272, 5328}));
    ASSERT_EQ(a.texts.size(), b.texts.size() + 4); // the blank line, two runs, a line end
    const auto firstAfter = [](const Printout& p) {
        return p.find(QStringLiteral("Date de la commande : "))->y;
    };
    EXPECT_EQ(firstAfter(a), firstAfter(b) + 480);
    EXPECT_EQ(a.find(QStringLiteral("69002 LYON"))->y,
              b.find(QStringLiteral("69002 LYON"))->y + 480);
    for (const Printout* p : {&a, &b})
        for (double rule : p->rules)
            EXPECT_EQ(p->at(rule), QStringList{}) << "the line below a rule is blank";
}

// The buyer's details as typed: blanks kept, no wrapping; the address and the town line start
// where the caption "Vos coordonnées : " ended.
TEST(PurchaseOrder, BuyerBlockAsTyped) {
    const OrderDetails typed{QStringLiteral(" Dupont "), QStringLiteral("  Jean"),
                             QString(50, u'a'),          QStringLiteral("75001"),
                             QStringLiteral("Paris  "),  QString()};
    const Printout out = print(typed, QDate(2001, 3, 5));
    const auto caption = out.find(QStringLiteral("Vos coordonnées : "));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->x, 1100);
    const double x0 = 1100 + 18 * 100;
    EXPECT_EQ(out.at(caption->y),
              (QStringList{QStringLiteral("Vos coordonnées : "), QStringLiteral("  Jean"),
                           QStringLiteral(" "), QStringLiteral(" Dupont ")}));
    EXPECT_EQ(out.find(QStringLiteral("  Jean"))->x, x0);
    const auto address = out.find(QString(50, u'a'));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->x, x0);
    EXPECT_EQ(address->y, caption->y + 240);
    EXPECT_EQ(out.find(QStringLiteral("75001"))->x, x0);
    EXPECT_EQ(out.at(caption->y + 480), (QStringList{QStringLiteral("75001"), QStringLiteral(" "),
                                                     QStringLiteral("Paris  ")}));
}

TEST(PurchaseOrder, APrinterThatStartsNoDocumentPrintsNothing) {
    TraceLog log;
    RecordedPrinter printer(log);
    printer.setAvailable(false);
    EXPECT_FALSE(printPurchaseOrder(printer, kBuyer, QDate(2001, 3, 5)));
    EXPECT_TRUE(log.lines().isEmpty());
    printer.setAvailable(true);
    EXPECT_TRUE(printPurchaseOrder(printer, kBuyer, QDate(2001, 3, 5)));
    EXPECT_EQ(printer.documents, 1);
}

// One printout on paper: a PDF through QPrinter, read back with pdftotext -bbox.
struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};

std::vector<Word> pdfWords(const QString& pdf, int* pages) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QProcess run;
    run.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(run.waitForFinished(20000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    *pages = static_cast<int>(html.count(QStringLiteral("<page ")));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), text});
    }
    return words;
}

TEST(PurchaseOrder, OnPaperAsAPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    test::ensureApplication();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("commande.pdf"));
    double printable = 0; // the printable width, points
    {
        SystemPrinter printer(pdf);
        printable = printer.surface().scaleWidth() / 20;
        EXPECT_TRUE(printPurchaseOrder(printer, kBuyer, QDate(2001, 10, 15)));
    }
    int pages = 0;
    const std::vector<Word> words = pdfWords(pdf, &pages);
    EXPECT_EQ(pages, 1);
    const auto word = [&](const QString& text, int nth = 0) -> const Word* {
        for (const Word& w : words)
            if (w.text == text && nth-- == 0) return &w;
        return nullptr;
    };
    QStringList all;
    for (const Word& w : words)
        all << w.text;
    const std::string seen = all.join(u' ').toStdString();
    for (const char* expected : {"lundi", "15", "octobre", "2001", "jusqu’au", "Pour", "l’étranger",
                                 "d'un", "95", "métropolitaine.", "69002", "LYON"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << seen;

    // The title centred on the printable width: as far from the margin on either side.
    const Word* bon = word(QStringLiteral("Bon"));
    const Word* eleve = word(QStringLiteral("Élève"));
    ASSERT_TRUE(bon && eleve) << seen;
    const Word* vos = word(QStringLiteral("Vos"));
    ASSERT_TRUE(vos) << seen;
    // The margin is a tenth of the printable width from its left edge.
    const double left = vos->xMin - printable / 10;
    EXPECT_NEAR(bon->xMin - left, left + printable - eleve->xMax, 3);
    // The address line starts where "Vos coordonnées : " ended, as the first name does.
    const Word* jean = word(QStringLiteral("Jean"));
    const Word* rue = word(QStringLiteral("3,"));
    ASSERT_TRUE(jean && rue) << seen;
    EXPECT_NEAR(rue->xMin, jean->xMin, 0.5);
    EXPECT_GT(rue->yMin, jean->yMax - 1);
    // The brand line below the title; the suffix, smaller, stands raised: its top level with
    // the lead piece's, its foot above it.
    const Word* brand = word(QStringLiteral("Vastelune"));
    const Word* lead = word(QStringLiteral("Or"));
    const Word* suffix = word(QStringLiteral("ban"));
    const Word* tail = word(QStringLiteral("e"));
    ASSERT_TRUE(brand && lead && suffix && tail) << seen;
    EXPECT_GT(brand->yMin, bon->yMax - 1);
    EXPECT_NEAR(suffix->yMin, lead->yMin, 1);
    EXPECT_LT(suffix->yMax, lead->yMax - 1.5);
    EXPECT_NEAR(tail->yMin, lead->yMin, 0.5);
    EXPECT_NEAR(suffix->xMin, lead->xMax, 0.5);
}

// A printer that cannot start the document (its file cannot be written) sends nothing, and
// says so.
TEST(PurchaseOrder, OnPaperThatCannotBeWritten) {
    test::ensureApplication();
    QTemporaryDir dir;
    SystemPrinter printer(dir.filePath(QStringLiteral("missing/folder/commande.pdf")));
    EXPECT_FALSE(printPurchaseOrder(printer, kBuyer, QDate(2001, 10, 15)));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/folder/commande.pdf"))));
}

} // namespace
