#include "trace_images.h"

#include "platform/forms/picture_file.h"

#include <QDir>

namespace zorv {

TraceBox::TraceBox(const QString& name, TraceLog& log, double scaleWidth, double heightPixels,
                   std::function<QString(const QString&)> readable)
    : RecordingSurface(name, log, scaleWidth, heightPixels), log_(log),
      readable_(std::move(readable)) {}

void TraceBox::setWidth(double w) {
    RecordingSurface::setWidth(w);
    log_.add(QStringLiteral("width surface=%1 px=%2").arg(name(), traceNumber(w)));
}

void TraceBox::paintPicture(const QImage& picture, const QString& source, double x, double y,
                            double w, double h) {
    RecordingSurface::paintPicture(picture, readable_ ? readable_(source) : source, x, y, w, h);
}

ImageTraceHost::ImageTraceHost(TraceLog* log, InterfaceSurface& text, const QString& programFolder,
                               const DriveTable& drives)
    : LinkTraceHost(log), log_(log), text_(text), programFolder_(programFolder), table_(drives),
      drives_(drives), boxes_(log), beep_(log) {
    TraceLog& out = log ? *log : silent_;
    auto path = [this](const QString& c) { return readable(c); };
    title_ = std::make_unique<TraceBox>(QStringLiteral("titre"), out, 800 * 15.0, 60, path);
    picture_ = std::make_unique<TraceBox>(QStringLiteral("PICTUREILLUS"), out, 0, 420, path);
    disk_.drives = &drives_;
    disk_.beep = &beep_;
}

ImageTraceHost::~ImageTraceHost() = default;

InterfaceSurface* ImageTraceHost::box(Box which) {
    switch (which) {
    case Box::Title:
        return title_.get();
    case Box::Text:
        return &text_;
    case Box::Picture:
        return picture_.get();
    }
    return nullptr;
}

void ImageTraceHost::surfaceChosen(InterfaceSurface& box) {
    if (log_) log_->add(QStringLiteral("surface name=%1").arg(box.name()));
}

void ImageTraceHost::findDataFile(QString& name) {
    zorv::findDataFile(name, programFolder_, disk_, boxes_);
}

bool ImageTraceHost::loadImagaff(const QString& path) {
    const QImage image = readPicture(path);
    if (image.isNull()) return false;
    width_ = image.width() * twipsPerPixelX();
    height_ = image.height() * twipsPerPixelY();
    return true;
}

QString ImageTraceHost::readable(const QString& path) const {
    return readablePath(path, programFolder_, table_);
}

DriveTable drivesInFolder(const QString& folder) {
    DriveTable t;
    const QDir d(folder);
    for (const QString& name : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.size() == 1 && name.at(0).isLetter() && name.at(0).unicode() < 128)
            t.set(static_cast<char>(name.at(0).toUpper().unicode()), d.filePath(name));
    }
    return t;
}

} // namespace zorv
