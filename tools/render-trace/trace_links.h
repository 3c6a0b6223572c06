#pragma once
// The link side of the page tracer's host: the two link-control pools, the floating-menu
// table, the caption and the video panel of a main window that is not there. Each control a
// link tag shows writes a `place` line, each floating-menu item a `menu` line, the caption a
// `title` line and the video panel a `video` line.
#include "platform/recording/recording_surface.h"
#include "renderer/floating_menus.h"
#include "renderer/render_host.h"

#include <memory>
#include <vector>

namespace zorv {

class LinkTraceHost : public NullHost {
public:
    // Lines go to `log` (none when it is null).
    explicit LinkTraceHost(TraceLog* log);
    ~LinkTraceHost() override;

    int linkCount(LinkPool pool) const override;
    LinkControl* link(LinkPool pool, int index) override;
    // Every surface but the printer holds link controls.
    bool takesLinks(const InterfaceSurface& surface) const override;

    QString floatingMenu(int button, int item, int field) const override;
    void setFloatingMenu(int button, int item, int field, const QString& text) override;

    void setWindowCaption(const QString& caption) override;
    void showVideoPanel() override;

    // Plain pictures of each list's size: 26 of 32 x 32, 7 of 81 x 14.
    QImage listImage(int list, int number) const override;

private:
    TraceLog* log_;
    std::vector<std::unique_ptr<LinkControl>> labels_;
    std::vector<std::unique_ptr<LinkControl>> images_;
    FloatingMenuTable menus_;
};

} // namespace zorv
