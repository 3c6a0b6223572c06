#pragma once
// Renders one markup text the way the page display does, for the page tracer, the page
// painter and the tests: on a box named PictureTEXTE whose inner width is 9000 twips, from a
// fresh renderer state (or the state the previous rendering left, when asked).
#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/system/drives.h"

namespace zorv {

struct TraceOptions {
    bool printing = false; // as printing does: EnImpression true
    // As the test window draws a question: on a box named Picture2, 7935 twips wide, cleared
    // and given a height of 4575 pixels first, with the test window's answer controls.
    bool question = false;
    bool freshState = true; // start from the renderer state of a new run
    // Where the picture locator looks: the folder that plays the program folder (ending
    // with "/"; none when empty) and the roots of the drives. The title strip and the
    // illustration box are made anew for every rendering, as the text box is.
    QString programFolder;
    DriveTable drives;
};

// The markup's bytes are UTF-8; lines are separated by CR LF exactly as stored. Returns the
// trace: one line per surface call, then the end line.
QString traceMarkup(const QByteArray& markup, const TraceOptions& options = {});

// The same page drawn on a real picture box (600 x 1000 pixels before rendering, white);
// the box's kept drawing once the rendering has set its height.
QImage drawMarkup(const QByteArray& markup, const TraceOptions& options = {});

// The same page as printing draws it, on paper at the printer's resolution: a sheet of 600
// dots per inch as wide as the printed column (600 screen pixels) and as high as an A4 sheet,
// white, cut below the last dot drawn. Printing options are implied. A null image when nothing
// was drawn.
QImage printMarkup(const QByteArray& markup, TraceOptions options = {});
inline constexpr int kPaperDotsPerInch = 600;

// The options the tools share, read from their arguments: --print, --question, --program DIR and
// --drive L=DIR (DIR plays the root of drive L; the option may be repeated). Other arguments
// are the files. False when an option is malformed or lacks its value.
bool readTraceOptions(const QStringList& args, TraceOptions& options, QStringList& files);

} // namespace zorv
