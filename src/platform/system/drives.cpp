#include "drives.h"

#include <QFile>
#include <QList>
#include <QSet>

namespace zorv {

namespace {

int rank(char letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return -1;
}

// Mount points are written with octal escapes for blanks, tabs, new lines and backslashes.
QString mountField(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromLocal8Bit(out);
}

bool isUnder(const QString& point, const QString& folder) {
    return point == folder || point.startsWith(folder + u'/');
}

// File systems that hold no files of a user's: kernel interfaces, memory, containers.
bool isPseudo(const QString& type) {
    static const QSet<QString> types{
        QStringLiteral("proc"),          QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),      QStringLiteral("devpts"),
        QStringLiteral("tmpfs"),         QStringLiteral("ramfs"),
        QStringLiteral("cgroup"),        QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),    QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),       QStringLiteral("pstore"),
        QStringLiteral("bpf"),           QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),     QStringLiteral("configfs"),
        QStringLiteral("fusectl"),       QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"),   QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),          QStringLiteral("rpc_pipefs"),
        QStringLiteral("selinuxfs"),     QStringLiteral("squashfs"),
        QStringLiteral("fuse.portal"),   QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.snapfuse"), QStringLiteral("nfsd"),
    };
    return types.contains(type);
}

bool isSystem(const QString& point) {
    for (const char* d : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib/docker"})
        if (isUnder(point, QLatin1String(d))) return true;
    return false;
}

bool removable(const QString& point, const QString& type) {
    if (type == QLatin1String("iso9660") || type == QLatin1String("udf")) return true;
    return isUnder(point, QStringLiteral("/media")) ||
           isUnder(point, QStringLiteral("/run/media")) || isUnder(point, QStringLiteral("/mnt"));
}

} // namespace

QString DriveTable::root(char letter) const {
    const int r = rank(letter);
    return r < 0 ? QString() : roots_[static_cast<size_t>(r)];
}

void DriveTable::set(char letter, const QString& root) {
    const int r = rank(letter);
    if (r >= 0) roots_[static_cast<size_t>(r)] = root;
}

DriveTable mountTable(const QByteArray& mountinfo) {
    QList<QString> preferred;
    QList<QString> others;
    QSet<QString> seen;
    for (const QByteArray& line : mountinfo.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf(QByteArray("-"));
        if (fields.size() < 5 || dash < 6 || dash + 1 >= fields.size()) continue;
        const QString point = mountField(fields.at(4));
        const QString type = QString::fromLatin1(fields.at(dash + 1));
        if (point.isEmpty() || seen.contains(point)) continue;
        if (isPseudo(type)) continue;
        const bool media = removable(point, type);
        if (!media && isSystem(point)) continue;
        seen.insert(point);
        (media ? preferred : others).append(point);
    }
    DriveTable t;
    char letter = 'Z';
    for (const QList<QString>* list : {&preferred, &others})
        for (const QString& point : *list) {
            if (letter < 'A') return t;
            t.set(letter--, point);
        }
    return t;
}

DriveTable MachineDrives::table() {
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return mountTable(f.readAll());
}

} // namespace zorv
