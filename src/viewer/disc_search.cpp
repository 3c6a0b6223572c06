#include "disc_search.h"

#include "platform/forms/message_box.h"
#include "platform/system/caseless_name.h"

namespace zorv {

namespace {

struct Found {
    QString folder; // the drive's folder, ending with "/"
    QString path;   // the file in it
};

// One scan, Z down to A; the first drive whose folder holds the file wins.
Found scan(const QString& name, const QString& discFolder, DriveSource& drives) {
    const DriveTable table = drives.table();
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        const QString root = table.root(letter);
        if (root.isEmpty()) continue;
        const QString folder = entryIgnoringCase(root, discFolder, EntryKind::Folder);
        if (folder.isEmpty()) continue;
        const QString path = entryIgnoringCase(folder, name, EntryKind::File);
        if (!path.isEmpty()) return {folder + u'/', path};
    }
    return {};
}

// The drive scan with the box that asks for the disc, for as long as the user retries.
Found scanAndAsk(const QString& name, const QString& discFolder, DiskAccess& disk,
                 MessageBoxes& messages) {
    for (;;) {
        Found t = scan(name, discFolder, *disk.drives);
        if (!t.path.isEmpty()) return t;
        const int answer =
            messages.show(kCdRomText, msg::RetryCancel | msg::Exclamation, kCdRomTitle);
        if (answer != msg::AnswerRetry) {
            disk.beep->beep();
            return {};
        }
    }
}

bool isBlankName(const QString& name) {
    for (QChar c : name)
        if (c != u' ') return false;
    return true;
}

} // namespace

QString withoutFolder(const QString& name) {
    const qsizetype slash = name.lastIndexOf(u'\\');
    return slash < 0 ? name : name.mid(slash + 1);
}

void findDataFile(QString& name, const QString& programFolder, DiskAccess& disk,
                  MessageBoxes& messages) {
    if (isBlankName(name)) return;
    const QString bareName = withoutFolder(name);
    const QString ici = entryIgnoringCase(programFolder, bareName, EntryKind::File);
    if (!ici.isEmpty()) {
        name = ici;
        return;
    }
    name = scanAndAsk(bareName, kPicturesFolder, disk, messages).path;
}

void findVideoFile(QString& name, QString& videoFolder, DiskAccess& disk, MessageBoxes& messages) {
    if (isBlankName(name)) return;
    const Found t = scanAndAsk(withoutFolder(name), kVideosFolder, disk, messages);
    if (!t.path.isEmpty()) videoFolder = t.folder;
    name = t.path;
}

} // namespace zorv
