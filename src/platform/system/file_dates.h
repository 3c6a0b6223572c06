#pragma once
// Dates the file system keeps of a file (the update window shows the program file's).
#include <QDateTime>
#include <QString>

namespace zorv {

class FileDates {
public:
    virtual ~FileDates() = default;
    // The file's creation date; an invalid date when the file does not exist. Where the file
    // system keeps no creation date, its last modification stands for it.
    virtual QDateTime created(const QString& path) const = 0;
};

class DiskFileDates : public FileDates {
public:
    QDateTime created(const QString& path) const override;
};

} // namespace zorv
