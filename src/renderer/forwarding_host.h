#pragma once
// A host that passes every call on to another one: the base of a host that answers a few
// members itself for a while (the test window's, while it draws a question) and leaves the
// rest to the window the renderer draws for.
#include "renderer/render_host.h"

namespace zorv {

class ForwardingHost : public RenderHost {
public:
    explicit ForwardingHost(RenderHost& inner) : inner_(inner) {}

    void setPointer(int pointer) override { inner_.setPointer(pointer); }
    double twipsPerPixelX() const override { return inner_.twipsPerPixelX(); }
    double twipsPerPixelY() const override { return inner_.twipsPerPixelY(); }
    InterfaceSurface* printerSurface() override { return inner_.printerSurface(); }
    void drawBands(std::int16_t schema) override { inner_.drawBands(schema); }
    int linkCount(LinkPool pool) const override { return inner_.linkCount(pool); }
    LinkControl* link(LinkPool pool, int index) override { return inner_.link(pool, index); }
    bool takesLinks(const InterfaceSurface& surface) const override {
        return inner_.takesLinks(surface);
    }
    QString floatingMenu(int button, int item, int field) const override {
        return inner_.floatingMenu(button, item, field);
    }
    void setFloatingMenu(int button, int item, int field, const QString& text) override {
        inner_.setFloatingMenu(button, item, field, text);
    }
    void setWindowCaption(const QString& caption) override { inner_.setWindowCaption(caption); }
    void showVideoPanel() override { inner_.showVideoPanel(); }
    QImage listImage(int list, int number) const override { return inner_.listImage(list, number); }
    InterfaceSurface* box(Box which) override { return inner_.box(which); }
    void surfaceChosen(InterfaceSurface& box) override { inner_.surfaceChosen(box); }
    void findDataFile(QString& name) override { inner_.findDataFile(name); }
    bool loadImagaff(const QString& path) override { return inner_.loadImagaff(path); }
    double imagaffWidth() const override { return inner_.imagaffWidth(); }
    double imagaffHeight() const override { return inner_.imagaffHeight(); }
    AnswerControls* answerControls(const InterfaceSurface& surface) override {
        return inner_.answerControls(surface);
    }

protected:
    RenderHost& inner_;
};

} // namespace zorv
