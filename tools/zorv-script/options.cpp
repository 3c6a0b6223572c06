#include "options.h"

#include "platform/system/program_folder.h"

#include <QDir>
#include <QRegularExpression>

namespace zorv::script {

std::optional<Options> parseOptions(const QStringList& args, const QString& defaultProgram,
                                    QString& why) {
    Options o;
    o.programFolder = withSeparator(defaultProgram);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--program") && hasValue) {
            o.programFolder = withSeparator(QDir(args[++i]).absolutePath());
        } else if (a == QLatin1String("--drive") && hasValue) {
            const QString d = args[++i];
            if (d.size() < 3 || d[1] != u'=' || !d[0].isLetter() || d[0].unicode() > 127) {
                why = QStringLiteral("--drive takes L=DIR");
                return std::nullopt;
            }
            o.drives.set(static_cast<char>(d[0].toUpper().unicode()),
                         QDir(d.mid(2)).absolutePath());
        } else if (a == QLatin1String("--screen") && hasValue) {
            static const QRegularExpression size(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
            const auto m = size.match(args[++i]);
            if (!m.hasMatch()) {
                why = QStringLiteral("--screen takes WxH");
                return std::nullopt;
            }
            o.screenWidth = m.captured(1).toInt();
            o.screenHeight = m.captured(2).toInt();
        } else if (a == QLatin1String("--today") && hasValue) {
            const QDate d = QDate::fromString(args[++i], Qt::ISODate);
            if (!d.isValid()) {
                why = QStringLiteral("--today takes YYYY-MM-DD");
                return std::nullopt;
            }
            o.today = d;
        } else {
            why = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace zorv::script
