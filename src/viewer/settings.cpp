#include "settings.h"

namespace zorv {

namespace {

struct ModuleProgram {
    int module;
    const char* file;
};

constexpr std::array<ModuleProgram, 5> kProgrammesModules{{
    {2, "module02"},
    {7, "module07"},
    {9, "module09"},
    {10, "module10"},
    {23, "module23"},
}};

} // namespace

QString programmeModule(int module) {
    for (const ModuleProgram& p : kProgrammesModules)
        if (p.module == module) return QString::fromLatin1(p.file);
    return {};
}

QString fragmentTitre(int pass) {
    static const std::array<QString, kFragmentCount> fragments = [] {
        std::array<QString, kFragmentCount> f;
        const QString suffix = QStringLiteral(" - Vastelune");
        f[0] = QStringLiteral("Aide") + suffix;
        int next = 1;
        for (int module : {2, 7, 9, 10, 23})
            f[next++] = QStringLiteral("Module %1").arg(module, 2, 10, QChar(u'0')) + suffix;
        for (int k = 6; k < kFragmentCount; ++k)
            if (k != 8) f[k] = QStringLiteral("Compagnon %1").arg(k, 2, 10, QChar(u'0')) + suffix;
        return f;
    }();
    return pass >= 0 && pass < kFragmentCount ? fragments[pass] : QString();
}

QString programmeNettoyage() {
    return QStringLiteral("nettoyage");
}

QString fichierProgramme() {
    return QStringLiteral("zorv");
}

QString adresseSite() {
    return QStringLiteral("www.vastelune.fr");
}

QString piedDePage() {
    return QStringLiteral("Vastelune Physique-Chimie - Édition 2001 - BRUNAX 2001");
}

} // namespace zorv
