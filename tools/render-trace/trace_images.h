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

#include "platform/recording/answers.h"
#include "platform/recording/recorded.h"
#include "platform/recording/recording_surface.h"
#include "platform/system/drives.h"
#include "viewer/disc_search.h"

#include <memory>

namespace zorv {

// A recording box that writes its width changes and readable picture paths.
class TraceBox : public RecordingSurface {
public:
    TraceBox(const QString& name, TraceLog& log, double scaleWidth, double heightPixels,
             std::function<QString(const QString&)> readable);
    void setWidth(double w) override;
    void paintPicture(const QImage& picture, const QString& source, double x, double y,
                      double w = -1, double h = -1) override;

private:
    TraceLog& log_;
    std::function<QString(const QString&)> readable_;
};

class ImageTraceHost : public LinkTraceHost {
public:
    // `text` plays PictureTEXTE; the title strip (800 x 60 pixels) and the illustration box
    // (0 x 420, as the window starts) are the host's own.
    ImageTraceHost(TraceLog* log, InterfaceSurface& text, const QString& programFolder,
                   const DriveTable& drives);
    ~ImageTraceHost() override;

    InterfaceSurface* box(Box which) override;
    void surfaceChosen(InterfaceSurface& box) override;
    void findDataFile(QString& name) override;
    bool loadImagaff(const QString& path) override;
    double imagaffWidth() const override { return width_; }
    double imagaffHeight() const override { return height_; }

    // A path as traces write it.
    QString readable(const QString& path) const;

private:
    TraceLog* log_;
    TraceLog silent_; // where the boxes write when nothing is traced
    InterfaceSurface& text_;
    std::unique_ptr<TraceBox> title_;
    std::unique_ptr<TraceBox> picture_;
    QString programFolder_;
    DriveTable table_;
    FixedDrives drives_;
    DiskAccess disk_;
    ScriptedMessageBoxes boxes_;
    CountedBeep beep_;
    double width_ = 0;
    double height_ = 0;
};

// The drive table of a folder whose subfolders named by one letter ("D", "F") play the roots
// of those drives.
DriveTable drivesInFolder(const QString& folder);

} // namespace zorv
