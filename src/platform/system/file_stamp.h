#pragma once
// What tells one version of a file from another: the file itself (device and inode), its size
// and its time of change. Kept beside what was read from a file, so that a changed file is
// read again.
#include <sys/stat.h>

namespace zorv {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    static FileStamp of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    }
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

} // namespace zorv
