#include "lecteurs.h"

#include <QFile>
#include <QList>
#include <QSet>

namespace zorv {

namespace {

int rang(char lettre) {
    if (lettre >= 'a' && lettre <= 'z') return lettre - 'a';
    if (lettre >= 'A' && lettre <= 'Z') return lettre - 'A';
    return -1;
}

// Mount points are written with octal escapes for blanks, tabs, new lines and backslashes.
QString champDeMontage(const QByteArray& champ) {
    QByteArray out;
    out.reserve(champ.size());
    for (qsizetype i = 0; i < champ.size(); ++i) {
        if (champ.at(i) == '\\' && i + 3 < champ.size()) {
            bool ok = false;
            const int code = champ.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(champ.at(i));
    }
    return QString::fromLocal8Bit(out);
}

bool sous(const QString& point, const QString& dossier) {
    return point == dossier || point.startsWith(dossier + u'/');
}

// File systems that hold no files of a user's: kernel interfaces, memory, containers.
bool pseudo(const QString& type) {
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

bool systeme(const QString& point) {
    for (const char* d : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib/docker"})
        if (sous(point, QLatin1String(d))) return true;
    return false;
}

bool amovible(const QString& point, const QString& type) {
    if (type == QLatin1String("iso9660") || type == QLatin1String("udf")) return true;
    return sous(point, QStringLiteral("/media")) || sous(point, QStringLiteral("/run/media")) ||
           sous(point, QStringLiteral("/mnt"));
}

} // namespace

QString TableLecteurs::racine(char lettre) const {
    const int r = rang(lettre);
    return r < 0 ? QString() : racines_[static_cast<size_t>(r)];
}

void TableLecteurs::poser(char lettre, const QString& racine) {
    const int r = rang(lettre);
    if (r >= 0) racines_[static_cast<size_t>(r)] = racine;
}

TableLecteurs tableDesMontages(const QByteArray& mountinfo) {
    QList<QString> premiers;
    QList<QString> autres;
    QSet<QString> vus;
    for (const QByteArray& ligne : mountinfo.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source options
        const QList<QByteArray> champs = ligne.split(' ');
        const qsizetype tiret = champs.indexOf(QByteArray("-"));
        if (champs.size() < 5 || tiret < 6 || tiret + 1 >= champs.size()) continue;
        const QString point = champDeMontage(champs.at(4));
        const QString type = QString::fromLatin1(champs.at(tiret + 1));
        if (point.isEmpty() || vus.contains(point)) continue;
        if (pseudo(type)) continue;
        const bool media = amovible(point, type);
        if (!media && systeme(point)) continue;
        vus.insert(point);
        (media ? premiers : autres).append(point);
    }
    TableLecteurs t;
    char lettre = 'Z';
    for (const QList<QString>* liste : {&premiers, &autres})
        for (const QString& point : *liste) {
            if (lettre < 'A') return t;
            t.poser(lettre--, point);
        }
    return t;
}

TableLecteurs LecteursMachine::table() {
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return tableDesMontages(f.readAll());
}

} // namespace zorv
