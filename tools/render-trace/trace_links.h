#pragma once
// The link side of the page tracer's host: the two link-control pools, the floating-menu
// table, the caption and the video panel of a main window that is not there. Each control a
// link tag shows writes a `place` line, each floating-menu item a `menu` line, the caption a
// `title` line and the video panel a `video` line.
#include "platform/forms/recording_surface.h"
#include "renderer/hote_rendu.h"

#include <array>
#include <memory>
#include <vector>

namespace zorv {

class HoteTraceLiens : public HoteRendu {
public:
    // Lines go to `log` (none when it is null).
    explicit HoteTraceLiens(TraceLog* log);
    ~HoteTraceLiens() override;

    int nombreLiens(PoolLiens pool) const override;
    ControleLien* lien(PoolLiens pool, int index) override;
    // Every surface but the printer holds link controls.
    bool accueilleLiens(const InterfaceSurface& surface) const override;

    QString menuFlottant(int bouton, int item, int champ) const override;
    void setMenuFlottant(int bouton, int item, int champ, const QString& texte) override;

    void setLegende(const QString& legende) override;
    void montrerPanneauVideo() override;

    // Plain pictures of each list's size: 26 of 32 x 32, 7 of 81 x 14.
    QImage imageListe(int liste, int numero) const override;

private:
    TraceLog* log_;
    std::vector<std::unique_ptr<ControleLien>> labels_;
    std::vector<std::unique_ptr<ControleLien>> images_;
    std::array<std::array<std::array<QString, 3>, 10>, 21> menus_{};
};

} // namespace zorv
