#pragma once
// What the fuzz targets share.
#include "trace_run.h"

#include "platform/system/drives.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace zorv::fuzz {

// The offscreen application the targets that draw (or measure text) need; made once.
void ensureApplication();

// The sample course's pictures: its program folder's files, and its disc as drive D.
QString programFolder();
DriveTable drives();

// The input as a page's markup, rendered by `render` (traceMarkup or drawMarkup) on screen and
// then as printing does, the renderer state carrying over as when a page shown is printed.
template <typename Render>
void screenThenPaper(const std::uint8_t* data, std::size_t size, Render render) {
    const QByteArray markup(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TraceOptions options;
    options.programFolder = programFolder();
    options.drives = drives();
    render(markup, options);
    options.printing = true;
    options.freshState = false;
    render(markup, options);
}

} // namespace zorv::fuzz
