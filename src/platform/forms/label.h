#pragma once
// A label: a caption on a transparent background that sizes itself to its caption, with a tag,
// a mouse pointer and click and mouse-move events. The caption is drawn in its face's own line
// metrics, one line per CR LF, with its access key marked, so that a label placed at a
// surface's pen shares the baseline of text printed there.
#include "platform/forms/scripted_control.h"
#include "platform/forms/single_click.h"
#include "platform/forms/surface.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace zorv {

struct AccessMarked;

class Label : public QLabel, public ScriptedControl {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    QString tag;

    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

    // A colour as the windows give it, 0x00BBGGRR.
    void setForeColor(unsigned colour);

    // Font members as one writes them one at a time; each re-sizes the label. The face is a
    // face name of the course or the windows, resolved as the surfaces resolve it.
    void setFontSize(double points);
    void setFontName(const QString& name);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    // A font and a caption at once: the label sizes itself once, as it would after the two.
    void setFontAndCaption(const QFont& font, const QString& caption);

    // A label of a fixed size, as the layout gives it: the caption wraps at blanks to its width
    // and the label keeps its size whatever its caption and font. Its lines are centred when
    // its alignment says so (setAlignment(Qt::AlignHCenter)).
    void setWrapped(bool on);

    // The size the caption takes: its widest line, and as many lines as it has.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // ScriptedControl: Caption and Tag besides the common ones.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;
    QChar accessKey() const override { return accessLetter(caption()); }

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setFontAndSize(const QFont& f);
    SurfaceFont surfaceFont() const;
    QStringList lines() const;
    QSize measure() const;
    // The face the text is drawn in, for the font the label has.
    const QFont& shownFont() const;
    // A line of the caption as it is drawn: its text shaped once, where it starts, and the
    // mark under its access letter (none when its width is 0).
    struct ShownLine {
        std::unique_ptr<QTextLayout> text;
        QPointF baseline;
        QRectF mark;
    };
    // The caption's lines, laid out again only when what they depend on changed.
    const std::vector<ShownLine>& shownLines();
    void layOut();
    // Where a line drawn as `drawn` starts, and the mark under its access letter (left as it
    // is when the line has none).
    double placeLine(const QFontMetricsF& fm, const QString& face, const AccessMarked& marked,
                     const QString& drawn, int baseline, QRectF& mark) const;
    // The caption drawn as plain text, shaped as it is drawn.
    void paintPlain(QPainter& p, const QColor& colour);
    int pointer_ = 0;
    bool wrapped_ = false;
    // The last size measured, for the text and font it was measured with.
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measured_;
    mutable QFont shownFor_;
    mutable QFont shownFont_;
    mutable bool shownKept_ = false;
    std::vector<ShownLine> shown_;
    // What the lines were laid out for.
    QString shownText_;
    QFont shownLinesFont_;
    int shownWidth_ = -1;
    Qt::Alignment shownAlignment_;
    bool shownWrapped_ = false;
    bool linesKept_ = false;
    SingleClick click_;
};

} // namespace zorv
