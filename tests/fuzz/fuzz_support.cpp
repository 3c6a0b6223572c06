#include "fuzz_support.h"

#include <QApplication>

namespace zorv::fuzz {

void ensureApplication() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zorv_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

QString programFolder() {
    return QStringLiteral(ZORV_SOURCE_DIR "/sample/files/");
}

DriveTable drives() {
    DriveTable t;
    t.set('D', QStringLiteral(ZORV_SOURCE_DIR "/sample/disc"));
    return t;
}

} // namespace zorv::fuzz
