#pragma once
// What the picture tests share: a drawing compared with its reference within a tolerance for
// anti-aliasing and hinting, the drawing written out when it is too far, and a PDF page turned
// into a picture.
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

namespace zorv::test {

struct PictureDifference {
    double share = 1; // of the pixels differing visibly
    int worst = 255;  // largest channel difference
};

// Pixels differ visibly when a channel differs by more than `threshold`. Pictures of different
// sizes, or a null one, differ everywhere.
PictureDifference comparePictures(const QImage& a, const QImage& b, int threshold = 64);

// Passes when at most `tolerance` of the pixels of `drawn` differ visibly from `reference`,
// removing what a failed run left at `actualPath`; otherwise writes `drawn` there and fails,
// saying how far it is.
testing::AssertionResult looksLike(const QImage& drawn, const QImage& reference, double tolerance,
                                   const QString& actualPath, int threshold = 64);

// Whether pdftoppm, which pdfPage runs, is installed.
bool canRasterisePdf();

// The first page of a PDF as a picture of `dpi` dots per inch: the whole page, or `size` pixels
// of it from its top-left corner. A null picture when pdftoppm is missing or fails.
QImage pdfPage(const QString& pdf, int dpi, QSize size = {});

} // namespace zorv::test
