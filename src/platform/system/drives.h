#pragma once
// Drive letters, which mean nothing on Linux: a table maps each of the 26 letters to a folder
// that plays that drive's root, or to nothing. By default the roots are the machine's mounted
// file systems, read afresh for every scan so that a disc mounted while the program waits for
// it is seen; removable media and mounted disc images take the letters probed first (Z, Y,
// ...), the other disks the letters after them. Tests give their own table.
#include <QByteArray>
#include <QString>

#include <array>

namespace zorv {

class DriveTable {
public:
    // The root of drive `letter` (A to Z, either case); empty when there is no such drive.
    QString root(char letter) const;
    void set(char letter, const QString& root);
    bool operator==(const DriveTable&) const = default;

private:
    std::array<QString, 26> roots_;
};

// Where the drive table comes from at each scan.
class DriveSource {
public:
    virtual ~DriveSource() = default;
    virtual DriveTable table() = 0;
};

// The machine's mounts, from /proc/self/mountinfo.
class MachineDrives : public DriveSource {
public:
    DriveTable table() override;
};

// The table a mountinfo text gives: isPseudo and system file systems left out, removable media
// and disc images (under /media, /run/media and /mnt, or of a disc file system) from Z down,
// then the other mounts in their order, as long as letters remain.
DriveTable mountTable(const QByteArray& mountinfo);

} // namespace zorv
