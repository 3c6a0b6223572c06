#include "record_file.h"

#include "ansi_text.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorv {

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), length_(recordLength) {}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open() {
    close();
    // Never through a link: a link in the folder would have every start overwrite (or, when
    // dangling, create) whatever it points to. Only a regular file is a record file.
    const QByteArray name = QFile::encodeName(path_);
    const int fd =
        ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    file_ = ::fdopen(fd, "r+b");
    if (!file_) ::close(fd);
    return file_ != nullptr;
}

void RecordFile::close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool RecordFile::read(int record, QString& text) {
    text.clear();
    if (!file_ || record < 1) return false;
    std::vector<unsigned char> buffer(static_cast<std::size_t>(length_), 0);
    if (std::fseek(file_, static_cast<long>(record - 1) * length_, SEEK_SET) != 0) return false;
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
    std::clearerr(file_);
    if (got < 2) return true;
    // Other programs write this file too: a count larger than the record reads as the whole
    // record, never past it.
    std::size_t count = std::min<std::size_t>(buffer[0] | (buffer[1] << 8), buffer.size() - 2);
    if (count > got - 2) return true;
    text = fromAnsi(QByteArray(reinterpret_cast<const char*>(buffer.data() + 2),
                               static_cast<qsizetype>(count)));
    return true;
}

bool RecordFile::write(int record, const QString& text) {
    if (!file_ || record < 1) return false;
    QByteArray bytes = toAnsi(text).left(length_ - 2);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(length_), 0);
    buffer[0] = static_cast<unsigned char>(bytes.size() & 0xFF);
    buffer[1] = static_cast<unsigned char>((bytes.size() >> 8) & 0xFF);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + 2);
    if (std::fseek(file_, static_cast<long>(record - 1) * length_, SEEK_SET) != 0) return false;
    bool ok = std::fwrite(buffer.data(), 1, buffer.size(), file_) == buffer.size();
    return std::fflush(file_) == 0 && ok;
}

} // namespace zorv
