#include "trace_images.h"

#include "platform/forms/picture_file.h"

#include <QDir>

namespace zorv {

namespace {

// The box that asks for the disc, answered Cancel and written to the trace.
class BoitesTrace : public MessageBoxes {
public:
    explicit BoitesTrace(TraceLog* log) : log_(log) {}
    int show(const QString& text, int style, const QString& title) override {
        if (log_)
            log_->add(QStringLiteral("msgbox title=%1 text=%2 style=%3 answer=%4")
                          .arg(traceText(title), traceText(text), QString::number(style),
                               QString::number(msg::AnswerCancel)));
        return msg::AnswerCancel;
    }

private:
    TraceLog* log_;
};

class BipTrace : public SystemBeep {
public:
    explicit BipTrace(TraceLog* log) : log_(log) {}
    void beep() override {
        if (log_) log_->add(QStringLiteral("beep"));
    }

private:
    TraceLog* log_;
};

} // namespace

BoiteTrace::BoiteTrace(const QString& name, TraceLog& log, double scaleWidth, double heightPixels,
                       std::function<QString(const QString&)> lisible)
    : RecordingSurface(name, log, scaleWidth, heightPixels), log_(log),
      lisible_(std::move(lisible)) {}

void BoiteTrace::setWidth(double w) {
    RecordingSurface::setWidth(w);
    log_.add(QStringLiteral("width surface=%1 px=%2").arg(name(), traceNumber(w)));
}

void BoiteTrace::paintPicture(const QImage& picture, const QString& source, double x, double y,
                              double w, double h) {
    RecordingSurface::paintPicture(picture, lisible_ ? lisible_(source) : source, x, y, w, h);
}

HoteTraceImages::HoteTraceImages(TraceLog* log, InterfaceSurface& texte,
                                 const QString& programFolder, const DriveTable& drives)
    : HoteTraceLiens(log), log_(log), texte_(texte), dossierProgramme_(programFolder),
      table_(drives), lecteurs_(drives), boites_(std::make_unique<BoitesTrace>(log)),
      bip_(std::make_unique<BipTrace>(log)) {
    TraceLog& journal = log ? *log : muet_;
    auto path = [this](const QString& c) { return lisible(c); };
    titre_ = std::make_unique<BoiteTrace>(QStringLiteral("titre"), journal, 800 * 15.0, 60, path);
    illustration_ =
        std::make_unique<BoiteTrace>(QStringLiteral("PICTUREILLUS"), journal, 0, 420, path);
    disque_.drives = &lecteurs_;
    disque_.beep = bip_.get();
}

HoteTraceImages::~HoteTraceImages() = default;

InterfaceSurface* HoteTraceImages::box(Box which) {
    switch (which) {
    case Box::Title:
        return titre_.get();
    case Box::Text:
        return &texte_;
    case Box::Picture:
        return illustration_.get();
    }
    return nullptr;
}

void HoteTraceImages::surfaceChosen(InterfaceSurface& box) {
    if (log_) log_->add(QStringLiteral("surface name=%1").arg(box.name()));
}

void HoteTraceImages::findDataFile(QString& name) {
    zorv::findDataFile(name, dossierProgramme_, disque_, *boites_);
}

bool HoteTraceImages::loadImagaff(const QString& path) {
    const QImage image = readPicture(path);
    if (image.isNull()) return false;
    largeur_ = image.width() * twipsPerPixelX();
    hauteur_ = image.height() * twipsPerPixelY();
    return true;
}

QString HoteTraceImages::lisible(const QString& path) const {
    return cheminLisible(path, dossierProgramme_, table_);
}

QString cheminLisible(const QString& path, const QString& programFolder, const DriveTable& drives) {
    if (!programFolder.isEmpty() && path.startsWith(programFolder))
        return QStringLiteral("program/") + path.mid(programFolder.size());
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        QString root = drives.root(letter);
        if (root.isEmpty()) continue;
        if (!root.endsWith(u'/')) root += u'/';
        if (path.startsWith(root))
            return QStringLiteral("%1:/").arg(QChar(letter)) + path.mid(root.size());
    }
    return path;
}

DriveTable lecteursDuDossier(const QString& folder) {
    DriveTable t;
    const QDir d(folder);
    for (const QString& name : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.size() == 1 && name.at(0).isLetter() && name.at(0).unicode() < 128)
            t.set(static_cast<char>(name.at(0).toUpper().unicode()), d.filePath(name));
    }
    return t;
}

} // namespace zorv
