#include "reference_cases.h"

#include <QDir>
#include <QFile>

namespace zorv::test {

std::vector<std::string> caseNames(const QString& folder, const QString& suffix) {
    std::vector<std::string> names;
    for (const QString& f : QDir(folder).entryList({u'*' + suffix}, QDir::Files, QDir::Name))
        names.push_back(f.chopped(suffix.size()).toStdString());
    return names;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

testing::AssertionResult matchesReference(const QByteArray& actual, const QString& expectedPath,
                                          const QString& actualPath) {
    if (actual == readFile(expectedPath)) {
        QFile::remove(actualPath);
        return testing::AssertionSuccess();
    }
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly)) out.write(actual);
    return testing::AssertionFailure()
           << "output differs from " << expectedPath.toStdString() << "; actual written to "
           << actualPath.toStdString() << "\n--- actual ---\n"
           << actual.toStdString();
}

std::string caseTestName(const testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

} // namespace zorv::test
