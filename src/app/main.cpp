// The viewer's entry point: the program folder is the executable's folder; every file the
// program reads comes from there or from the course disc. A refused start (screen too small,
// no course database) ends the process with status 1.
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/system/program_end.h"
#include "platform/system/program_folder.h"
#include "viewer/multim.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorv::DisplayScreen screen;
    zorv::DialogMessageBoxes messages;
    zorv::ProcessEnd programEnd;
    zorv::Multim multim({screen, messages, programEnd, zorv::programFolder()});
    multim.Form_Load();
    return app.exec();
}
