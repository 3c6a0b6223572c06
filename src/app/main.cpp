// The viewer's entry point: the program folder is the executable's folder; every file the
// program reads comes from there or from the course disc.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Initialisation"),
                             QStringLiteral("La fenêtre principale n'est pas encore construite."));
    return 0;
}
