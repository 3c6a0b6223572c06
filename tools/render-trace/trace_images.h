#pragma once
// The picture side of the page tracer's host: the main window's three boxes as recording
// surfaces, the measuring image, and the file locators over a program folder and a drive
// table given by the caller. A surface switch writes a `surface` line, a box's new width a
// `width` line (its height already writes `height`), the box asking for the course disc a
// `msgbox` line (it is always answered Cancel: no disc can be inserted during a trace) and the
// beep that follows a `beep` line. Picture paths are written from the folder that plays the
// program folder ("program/...") or a drive ("F:/ZORVDATA/..."), so that traces do not
// depend on where the tree lies.
#include "trace_links.h"

#include "platform/forms/message_box.h"
#include "platform/forms/recording_surface.h"
#include "platform/system/drives.h"
#include "viewer/disc_search.h"

#include <memory>

namespace zorv {

// A recording box that writes its width changes and readable picture paths.
class BoiteTrace : public RecordingSurface {
public:
    BoiteTrace(const QString& name, TraceLog& log, double scaleWidth, double heightPixels,
               std::function<QString(const QString&)> lisible);
    void setWidth(double w) override;
    void paintPicture(const QImage& picture, const QString& source, double x, double y,
                      double w = -1, double h = -1) override;

private:
    TraceLog& log_;
    std::function<QString(const QString&)> lisible_;
};

class HoteTraceImages : public HoteTraceLiens {
public:
    // `texte` plays PictureTEXTE; the title strip (800 x 60 pixels) and the illustration box
    // (0 x 420, as the window starts) are the host's own.
    HoteTraceImages(TraceLog* log, InterfaceSurface& texte, const QString& programFolder,
                    const DriveTable& drives);
    ~HoteTraceImages() override;

    InterfaceSurface* box(Box which) override;
    void surfaceChosen(InterfaceSurface& box) override;
    void findDataFile(QString& name) override;
    bool loadImagaff(const QString& path) override;
    double imagaffWidth() const override { return largeur_; }
    double imagaffHeight() const override { return hauteur_; }

    // A path as traces write it.
    QString lisible(const QString& path) const;

private:
    TraceLog* log_;
    TraceLog muet_; // where the boxes write when nothing is traced
    InterfaceSurface& texte_;
    std::unique_ptr<BoiteTrace> titre_;
    std::unique_ptr<BoiteTrace> illustration_;
    QString dossierProgramme_;
    DriveTable table_;
    FixedDrives lecteurs_;
    DiskAccess disque_;
    std::unique_ptr<MessageBoxes> boites_;
    std::unique_ptr<SystemBeep> bip_;
    double largeur_ = 0;
    double hauteur_ = 0;
};

// A path as traces write it: from the program folder or a drive root.
QString cheminLisible(const QString& path, const QString& programFolder, const DriveTable& drives);

// The drive table of a folder whose subfolders named by one letter ("D", "F") play the roots
// of those drives.
DriveTable lecteursDuDossier(const QString& folder);

} // namespace zorv
