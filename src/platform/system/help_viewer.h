#pragma once
// The help viewer: asked to open a help file on its contents page; nothing waits for it. The
// program's is our own help window (platform/forms/help_window.h).
#include <QString>

namespace zorv {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void open(const QString& path) = 0;
};

} // namespace zorv
