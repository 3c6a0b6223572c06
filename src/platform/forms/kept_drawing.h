#pragma once
// The drawing a picture box keeps: an image of the box's inner size over pixels that outlast
// the box's size changes. A box that shrinks and grows again (every page display does: the
// box is cleared, set to 1,000 pixels, enlarged by the page, then cut to what was drawn)
// then costs no copy of what it holds. The background of a clearing, or of the area a box
// gains, is painted only where the drawing reaches, or once the drawing is looked at: the
// rows below the end of a page, cut off when the rendering ends, are never painted at all.
#include <QColor>
#include <QImage>

#include <memory>

namespace zorv {

class KeptDrawing {
public:
    KeptDrawing(QSize size, QColor background);

    // The drawing to paint on, its pixels its own (a copy handed out earlier keeps what it
    // showed). Rows that will be drawn on are first made ready with ready().
    QImage& image();
    // Makes the top `rows` rows hold what they show (their background, where none was
    // painted yet). Only on pixels of its own (after image()).
    void ready(int rows);
    // The drawing, every row ready.
    const QImage& shown();
    QSize size() const { return image_.size(); }

    // What lies inside both the old and the new size stays; the new area is `background`.
    void resize(QSize size, QColor background);
    // Every pixel `colour`.
    void fill(QColor colour);

private:
    // An image over the pixels, keeping them alive as long as it (or a copy) lives.
    QImage over(QSize size);
    // Pixels of their own for a drawing that shares them with a copy handed out.
    void ownPixels();
    void allocate(QSize capacity);
    // New pixels of that capacity, the drawing at `size` over them with what it held.
    void reallocate(QSize capacity, QSize size);
    bool ours() const;
    void paint(QRect area, QColor colour);

    std::shared_ptr<uchar[]> pixels_;
    QSize capacity_;
    qsizetype stride_ = 0;
    QImage image_;
    // Rows from this one down are `waiting_`, not yet painted.
    int ready_ = 0;
    QColor waiting_;
};

} // namespace zorv
