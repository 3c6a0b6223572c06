#pragma once
// Helpers of the viewer tests: a course database written with our Jet writer into a fresh
// program folder, and a main window started on it with the recording services (a test
// screen, scripted message boxes, a recorded program end, ...).
#include "application.h"
#include "platform/recording/recorded_opener.h"
#include "platform/recording/recording_services.h"
#include "viewer/multim.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::test {

struct CoursePage {
    CoursePage(std::string n, std::string i, std::string markup, std::optional<int> s = 1)
        : number(std::move(n)), index(std::move(i)), fpc(std::move(markup)), sommaire(s) {}

    std::string number; // written as a number when it is one, as given otherwise
    std::string index;
    std::string fpc;
    std::optional<int> sommaire; // nullopt: NULL
    bool precedent = false, suite = false, imprimable = false, moteur = true;
    std::string titre;
    int debutimp = 0, finimp = 0; // the range printed from the page
};

// Numeropage and Index are Long columns unless some page gives a text that is not a number;
// then both are Text columns.
void writeCourseDb(const QString& path, const std::vector<CoursePage>& pages);

// A page whose markup is these lines, each ended by CR LF.
std::string markupOf(std::initializer_list<std::string> lines);

// The main window on a program folder of its own.
class Viewer {
public:
    explicit Viewer(int screenWidth = 1024, int screenHeight = 768);
    virtual ~Viewer();

    QString folder() const;
    void course(const std::vector<CoursePage>& pages);

    // Runs the start-up; returns the exit status when it ended the program.
    std::optional<int> start();

    Multim& window();
    // Number of the page shown (its bound page-number box).
    QString shownPage();

private:
    QTemporaryDir dir_;

public:
    RecordingServices recorded;
    FixedScreen& screen = recorded.screen;
    ScriptedMessageBoxes& messages = recorded.messages;
    RecordedEnd& programEnd = recorded.programEnd;
    RecordedOpener opener;

protected:
    virtual std::unique_ptr<Multim> create(Services services);

private:
    std::unique_ptr<Multim> multim_;
};

} // namespace zorv::test
