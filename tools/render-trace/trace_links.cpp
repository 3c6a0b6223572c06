#include "trace_links.h"

#include "common/resume.h"
#include "renderer/render_state.h"

#include <QStringList>

#include <algorithm>

namespace zorv {

namespace {

struct LinkList {
    int count, width, height; // pixels
};

const LinkList kLists[] = {{26, 32, 32}, {7, 81, 14}};

const LinkList* list(int n) {
    return n >= 1 && n <= 2 ? &kLists[n - 1] : nullptr;
}

// An element that remembers what the tags gave it and writes one line each time it shows.
class TraceElement : public LinkControl {
public:
    TraceElement(LinkPool pool, int index, TraceLog* log) : pool_(pool), index_(index), log_(log) {}

    QString tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    void setContainer(InterfaceSurface& surface) override { container_ = surface.name(); }
    void setLeft(double twips) override { x_ = twips; }
    void setTop(double twips) override { y_ = twips; }
    double width() const override {
        if (pool_ == LinkPool::Labelien) {
            qsizetype longest = 0;
            for (const QString& l : caption_.split(QStringLiteral("\r\n")))
                longest = std::max(longest, l.size());
            return 10 * font_.size * static_cast<double>(longest);
        }
        const LinkList* l = list(list_);
        return l && number_ > 0 ? l->width * 15.0 : 0.0;
    }
    void setVisible(bool visible) override {
        if (visible && log_) log_->add(line());
    }

    void setFontSize(double points) override {
        label();
        if (!(points > 0)) throw StepError("font size refused");
        font_.size = points;
    }
    void setFontName(const QString& name) override {
        label();
        if (name.isEmpty()) throw StepError("font name refused");
        font_.name = name;
    }
    void setFontItalic(bool on) override {
        label();
        font_.italic = on;
    }
    void setFontBold(bool on) override {
        label();
        font_.bold = on;
    }
    void setForeColor(Colour c) override {
        label();
        colour_ = c & 0xFFFFFF;
    }
    void setCaption(const QString& caption) override {
        label();
        caption_ = caption;
    }

    void setPicture(int l, int number) override {
        image();
        const LinkList* li = list(l);
        if (!li || number < 1 || number > li->count) throw StepError("no such picture");
        list_ = l;
        number_ = number;
    }
    void setToolTipText(const QString& tip) override {
        image();
        tooltip_ = tip;
    }

private:
    void label() const {
        if (pool_ != LinkPool::Labelien) throw StepError("not a label");
    }
    void image() const {
        if (pool_ != LinkPool::Imagelien) throw StepError("not an image");
    }

    QString line() const {
        const QString start =
            QStringLiteral("place pool=%1 element=%2 surface=%3 x=%4 y=%5 width=%6")
                .arg(pool_ == LinkPool::Labelien ? QStringLiteral("Labelien")
                                                 : QStringLiteral("Imagelien"))
                .arg(index_)
                .arg(container_.isEmpty() ? QStringLiteral("none") : container_, traceTwips(x_),
                     traceTwips(y_), traceTwips(width()));
        if (pool_ == LinkPool::Labelien)
            return start + QStringLiteral(" caption=%1 tag=%2 font=%3 size=%4 bold=%5 italic=%6 "
                                          "color=%7")
                               .arg(traceText(caption_), traceText(tag_), traceText(font_.name),
                                    traceNumber(font_.size), QString::number(font_.bold),
                                    QString::number(font_.italic), traceColour(colour_));
        const QString image = number_ > 0 ? QStringLiteral("ImageList%1:%2").arg(list_).arg(number_)
                                          : QStringLiteral("none");
        return start + QStringLiteral(" picture=%1 tag=%2 tooltip=%3")
                           .arg(image, traceText(tag_), traceText(tooltip_));
    }

    LinkPool pool_;
    int index_;
    TraceLog* log_;
    QString tag_;
    QString container_;
    double x_ = 0;
    double y_ = 0;
    SurfaceFont font_;
    Colour colour_ = 0;
    QString caption_;
    int list_ = 0;
    int number_ = 0;
    QString tooltip_;
};

} // namespace

LinkTraceHost::LinkTraceHost(TraceLog* log) : log_(log) {
    for (int i = 0; i < 30; ++i)
        labels_.push_back(std::make_unique<TraceElement>(LinkPool::Labelien, i, log));
    for (int i = 0; i < 18; ++i)
        images_.push_back(std::make_unique<TraceElement>(LinkPool::Imagelien, i, log));
}

LinkTraceHost::~LinkTraceHost() = default;

int LinkTraceHost::linkCount(LinkPool pool) const {
    return static_cast<int>(pool == LinkPool::Labelien ? labels_.size() : images_.size());
}

LinkControl* LinkTraceHost::link(LinkPool pool, int index) {
    auto& v = pool == LinkPool::Labelien ? labels_ : images_;
    return index >= 0 && index < static_cast<int>(v.size()) ? v[static_cast<size_t>(index)].get()
                                                            : nullptr;
}

bool LinkTraceHost::takesLinks(const InterfaceSurface& surface) const {
    return &surface != const_cast<LinkTraceHost*>(this)->printerSurface();
}

QString LinkTraceHost::floatingMenu(int button, int item, int field) const {
    return menus_.get(button, item, field);
}

void LinkTraceHost::setFloatingMenu(int button, int item, int field, const QString& text) {
    menus_.set(button, item, field, text);
    // The code is written after the caption: one line per item, once both are there.
    if (field == 2 && log_)
        log_->add(QStringLiteral("menu button=%1 item=%2 caption=%3 code=%4")
                      .arg(button)
                      .arg(item)
                      .arg(traceText(menus_.get(button, item, 1)),
                           traceText(menus_.get(button, item, 2))));
}

void LinkTraceHost::setWindowCaption(const QString& caption) {
    if (log_) log_->add(QStringLiteral("title text=%1").arg(traceText(caption)));
}

void LinkTraceHost::showVideoPanel() {
    if (log_) log_->add(QStringLiteral("video file=%1").arg(traceText(renderState().FichierVideo)));
}

QImage LinkTraceHost::listImage(int l, int number) const {
    const LinkList* li = list(l);
    if (!li || number < 1 || number > li->count) return {};
    QImage image(li->width, li->height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

} // namespace zorv
