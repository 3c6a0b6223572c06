#include "media_fixture.h"

#include <QFile>

namespace zorv::test {

QString aviPath(const char* name) {
    return QStringLiteral(ZORV_AVI_DIR "/") + QString::fromUtf8(name);
}

std::vector<QImage> referenceFrames(const char* name, QSize size) {
    QFile f(aviPath(name) + QStringLiteral(".bgra"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    const qsizetype frameBytes = qsizetype{4} * size.width() * size.height();
    std::vector<QImage> frames;
    for (qsizetype at = 0; at + frameBytes <= all.size(); at += frameBytes) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(image.scanLine(y), all.constData() + at + qsizetype{4} * size.width() * y,
                        std::size_t(4) * size.width());
        frames.push_back(image);
    }
    return frames;
}

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if ((p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF)) return false;
    }
    return true;
}

void ManualClock::callAt(std::int64_t when, std::function<void()> due) {
    when_ = when;
    due_ = std::move(due);
}

void ManualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    while (due_ && when_ <= end) {
        now_ = std::max(now_, when_);
        auto due = std::move(due_);
        due_ = {};
        due();
    }
    now_ = end;
}

bool RecordingSound::start(int sampleRate, int ch) {
    if (!device) return false;
    rate = sampleRate;
    channels = ch;
    ++starts;
    return true;
}

} // namespace zorv::test
