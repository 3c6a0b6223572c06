#include "test_database.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/data/data_control.h"

#include <optional>

namespace zorv {

namespace {

// A numeric field of the current row; nothing when it is NULL (or there is no row), which
// equals no number.
std::optional<double> numberField(const DataControl& data, std::string_view name) {
    const std::string text = data.field(name);
    if (text.empty()) return std::nullopt;
    return leadingNumber(text);
}

bool fieldEquals(const DataControl& data, std::string_view name, double value) {
    bool equal = false;
    step([&] {
        const auto n = numberField(data, name);
        equal = n && *n == value;
    });
    return equal;
}

// Rank of the last row (the row count - 1), after moving there; -1 without rows.
int lastRank(DataControl& data) {
    int n = -1;
    step([&] {
        data.moveLast();
        n = data.absolutePosition();
    });
    return n;
}

} // namespace

std::string testDatabasePath(const QString& programFolder) {
    QString path = programFolder;
    if (!path.endsWith(u'/')) path += u'/';
    return (path + QStringLiteral("tcqz.mdb")).toStdString();
}

void readDescription(DataControl& data1, std::int16_t numTest, QString& title,
                     std::int16_t& count) {
    const int n = lastRank(data1);
    for (int i = 0; i <= n; ++i) {
        if (!step([&] { data1.setAbsolutePosition(i); })) continue;
        if (!fieldEquals(data1, "Chapitre", numTest)) continue;
        step([&] { title = QString::fromStdString(data1.field("Titre")); });
        step([&] {
            if (const auto nb = numberField(data1, "Nbquest")) count = toInt16(*nb);
        });
    }
}

bool findQuestion(DataControl& data2, std::int32_t reference) {
    const int n = lastRank(data2);
    for (int i = 0; i <= n; ++i) {
        if (!step([&] { data2.setAbsolutePosition(i); })) continue;
        if (fieldEquals(data2, "REFERENCE", reference)) return true;
    }
    return false;
}

} // namespace zorv
