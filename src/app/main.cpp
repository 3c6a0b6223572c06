// The viewer's entry point: the program folder is the executable's folder; every file the
// program reads comes from there or from the course disc. A refused start (screen too small,
// no course database) ends the process with status 1.
#include "app/windows.h"
#include "platform/system/program_folder.h"
#include "platform/system_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QString folder = zorv::programFolder();
    // The course table is read while the window system comes up.
    zorv::Windows::startEarly(folder);
    QApplication app(argc, argv);
    zorv::SystemServices system(folder);
    zorv::Windows windows(system.services());
    windows.start();
    return app.exec();
}
