#include "application.h"

#include <QApplication>

namespace zorv::test {

void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "zorv_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace zorv::test
