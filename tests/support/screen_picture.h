#pragma once
// What the screenshot tests share, on a real X server: the event loop run while windows are
// exposed and painted, the screen's pixels of a window, and the picture compared with its
// reference file (written anew instead when ZORV_UPDATE_REFERENCE is set).
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

namespace zorv::test {

// Runs the event loop for `ms` milliseconds.
void runEvents(int ms);

// The screen's pixels of `area` (screen coordinates), as RGB32.
QImage screenPicture(const QRect& area);

// `view` against the picture at `referencePath`, as looksLike compares them. With
// ZORV_UPDATE_REFERENCE set, the reference is written from `view` instead, and the result
// says so.
testing::AssertionResult matchesReference(const QImage& view, const QString& referencePath,
                                          double tolerance, const QString& actualPath,
                                          int threshold = 64);

} // namespace zorv::test
