#pragma once
// A file opened for access by record number: fixed-size records numbered from 1, created empty
// when missing, never truncated. Each record holds one text: a 16-bit little-endian byte count,
// the bytes in the ANSI code page, zeros to the end of the record. The file is opened for one
// operation and closed at once, since other programs rewrite it between our operations.
#include <QString>

#include <cstdio>

namespace zorv {

class RecordFile {
public:
    explicit RecordFile(QString path, int recordLength = 128);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file for reading and writing, creating it when it does not exist.
    bool open();
    void close();
    bool isOpen() const { return file_ != nullptr; }

    // A record beyond the end of the file reads as the empty text; so does one the file ends
    // inside before its count is reached. A count above what the record holds reads the whole
    // record. Returns false when the file is not open or cannot be read.
    bool read(int record, QString& text);
    // A text longer than the record can hold is cut. Returns false when nothing was written.
    bool write(int record, const QString& text);

    const QString& path() const { return path_; }

private:
    QString path_;
    int length_;
    std::FILE* file_ = nullptr;
};

} // namespace zorv
