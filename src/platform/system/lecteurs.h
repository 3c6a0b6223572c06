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

class TableLecteurs {
public:
    // The root of drive `lettre` (A to Z, either case); empty when there is no such drive.
    QString racine(char lettre) const;
    void poser(char lettre, const QString& racine);
    bool operator==(const TableLecteurs&) const = default;

private:
    std::array<QString, 26> racines_;
};

// Where the drive table comes from at each scan.
class SourceLecteurs {
public:
    virtual ~SourceLecteurs() = default;
    virtual TableLecteurs table() = 0;
};

// The machine's mounts, from /proc/self/mountinfo.
class LecteursMachine : public SourceLecteurs {
public:
    TableLecteurs table() override;
};

// A table given once (tests, the page tracer); it can be changed between scans.
class LecteursFixes : public SourceLecteurs {
public:
    explicit LecteursFixes(TableLecteurs t = {}) : table_(std::move(t)) {}
    TableLecteurs table() override { return table_; }
    TableLecteurs& modifier() { return table_; }

private:
    TableLecteurs table_;
};

// The table a mountinfo text gives: pseudo and system file systems left out, removable media
// and disc images (under /media, /run/media and /mnt, or of a disc file system) from Z down,
// then the other mounts in their order, as long as letters remain.
TableLecteurs tableDesMontages(const QByteArray& mountinfo);

} // namespace zorv
