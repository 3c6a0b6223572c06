#pragma once
// The desktop's help viewer: asked to open a help file on its contents page; nothing waits
// for it.
#include <QString>

namespace zorv {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void open(const QString& path) = 0;
};

// The desktop's viewer for the file's type.
class DesktopHelp : public HelpViewer {
public:
    void open(const QString& path) override;
};

} // namespace zorv
