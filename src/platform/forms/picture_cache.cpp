#include "picture_cache.h"

#include "platform/system/file_stamp.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <list>
#include <mutex>
#include <sys/stat.h>

namespace zorv {

namespace {

struct Entry {
    QString path;
    FileStamp stamp;
    QImage picture;
    qsizetype cost = 0;
};

// A refusal is kept too, at about the cost of its name.
qsizetype costOf(const Entry& e) {
    return e.picture.sizeInBytes() + 2 * e.path.size() + 64;
}

class Cache {
public:
    QImage get(const QString& path, qint64 maxBytes,
               const std::function<QImage(const QByteArray&)>& decode) {
        // The file's identity first: a picture kept costs one look at the file.
        struct stat st {};
        const QByteArray name = QFile::encodeName(path);
        if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
        FileStamp stamp = FileStamp::of(st);
        {
            std::lock_guard lock(mutex_);
            auto it = index_.find(path);
            if (it != index_.end()) {
                auto e = *it;
                if (e->stamp == stamp) {
                    entries_.splice(entries_.begin(), entries_, e); // most recently used
                    ++counts_.hits;
                    return e->picture;
                }
                drop(e);
            }
        }
        // Read as it is when opened: the stamp is taken again from what was read.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        if (::fstat(f.handle(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
        stamp = FileStamp::of(st);
        QImage picture;
        if (st.st_size <= maxBytes) picture = decode(f.read(maxBytes + 1));
        std::lock_guard lock(mutex_);
        ++counts_.decodes;
        auto it = index_.find(path);
        if (it != index_.end()) drop(*it);
        Entry e{path, stamp, picture, 0};
        e.cost = costOf(e);
        if (e.cost <= limit_) {
            entries_.push_front(std::move(e));
            index_.insert(path, entries_.begin());
            counts_.bytes += entries_.front().cost;
            ++counts_.entries;
            trim();
        }
        return picture;
    }

    PictureCacheCounts counts() {
        std::lock_guard lock(mutex_);
        return counts_;
    }
    void setLimit(qsizetype bytes) {
        std::lock_guard lock(mutex_);
        limit_ = bytes;
        trim();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
        index_.clear();
        counts_ = {};
    }

private:
    using Iterator = std::list<Entry>::iterator;
    void drop(Iterator e) {
        counts_.bytes -= e->cost;
        --counts_.entries;
        index_.remove(e->path);
        entries_.erase(e);
    }
    void trim() {
        while (counts_.bytes > limit_ && !entries_.empty())
            drop(std::prev(entries_.end()));
    }

    std::mutex mutex_;
    std::list<Entry> entries_; // most recently used first
    QHash<QString, Iterator> index_;
    qsizetype limit_ = 64 * 1024 * 1024;
    PictureCacheCounts counts_;
};

Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

QImage cachedPicture(const QString& path, qint64 maxBytes,
                     const std::function<QImage(const QByteArray&)>& decode) {
    return cache().get(path, maxBytes, decode);
}

PictureCacheCounts pictureCacheCounts() {
    return cache().counts();
}

void setPictureCacheLimit(qsizetype bytes) {
    cache().setLimit(bytes);
}

void clearPictureCache() {
    cache().clear();
}

} // namespace zorv
