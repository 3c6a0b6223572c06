// The main window as the renderer's host for pictures: its three picture boxes, the measuring
// image Imagaff, and the file locators.
#include "multim.h"

#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/picture_file.h"

#include <QPixmap>

namespace zorv {

InterfaceSurface* Multim::box(Box which) {
    switch (which) {
    case Box::Title:
        return titre;
    case Box::Text:
        return PictureTEXTE;
    case Box::Picture:
        return PICTUREILLUS;
    }
    return nullptr;
}

bool Multim::loadImagaff(const QString& path) {
    const QImage image = readPicture(path);
    if (image.isNull()) return false;
    Imagaff->setPicture(image);
    return true;
}

// Imagaff measures in twips: the picture's pixels at the screen's twips per pixel.
double Multim::imagaffWidth() const {
    return Imagaff->pictureSize().width() * twipsPerPixelX();
}

double Multim::imagaffHeight() const {
    return Imagaff->pictureSize().height() * twipsPerPixelY();
}

void Multim::ChercherFichierDonnees(QString& name) {
    zorv::findDataFile(name, services_.programFolder, disk, services_.messages);
}

void Multim::ChercherFichierVideo(QString& name) {
    zorv::findVideoFile(name, DossierVideo, disk, services_.messages);
}

} // namespace zorv
