#pragma once
// Locating the course's pictures and videos: the program folder, then the picture folder
// ZORVDATA or the video folder ZORVV at the root of a drive, probed from Z: down to A:; when
// no drive has the file, a box asks for the course disc until the user finds it or gives up.
// Names are looked up without regard to letter case (caseless_name.h).
#include "platform/forms/beep.h"
#include "platform/system/drives.h"

#include <QString>

namespace zorv {

class MessageBoxes;

inline const QString kCdRomText =
    QStringLiteral("Veuillez introduire le CD-ROM « RUVIDURI CHIMIE ORBANE » dans le lecteur.");
inline const QString kCdRomTitle = QStringLiteral("CD-ROM absent");
inline const QString kPicturesFolder = QStringLiteral("ZORVDATA");
inline const QString kVideosFolder = QStringLiteral("ZORVV");

// What the locators reach beyond the message boxes: the drive table and the beep.
struct DiskAccess {
    DriveSource* drives = nullptr;
    SystemBeep* beep = nullptr;
};

// The name without its folder part: what follows the last "\" (a "/" is no separator).
QString withoutFolder(const QString& name);

// ChercherFichierDonnees: a blank name stays as it is; otherwise `name` becomes the full path
// of the file, in the program folder (ending with "/") or on a drive, or "" when the user
// cancelled the box (and the beep sounded).
void findDataFile(QString& name, const QString& programFolder, DiskAccess& disk,
                  MessageBoxes& messages);

// ChercherFichierVideo: the same on the drives only, in ZORVV; a hit also sets dossierVideo
// to the drive's video folder (ending with "/"), which keeps its value otherwise.
void findVideoFile(QString& name, QString& videoFolder, DiskAccess& disk, MessageBoxes& messages);

} // namespace zorv
