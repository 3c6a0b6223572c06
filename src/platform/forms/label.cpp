#include "label.h"

#include "access_key.h"
#include "faces.h"
#include "mouse_pointer.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zorv {

namespace {

// The windows measure in pixels of a 96-dpi screen, as the picture boxes draw.
constexpr double kScreenDpi = 96;

} // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    // The windows' own face until the label is given another.
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8);
    setFont(f);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (!wrapped_) adjustSize();
}

void Label::setWrapped(bool on) {
    wrapped_ = on;
    update();
}

void Label::setMousePointer(int pointer) {
    pointer_ = pointer;
    applyMousePointer(this, pointer);
}

void Label::setForeColor(unsigned colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText,
               QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    // A link label is given its page's colour at every display: mostly the one it has.
    if (p.resolveMask() == palette().resolveMask() && p == palette()) return;
    setPalette(p);
}

void Label::setFontAndSize(const QFont& f) {
    // A link label is given its page's font at every display: mostly the one it has.
    if (f == font()) return;
    setFont(f);
    if (!wrapped_) adjustSize();
}

void Label::setFontAndCaption(const QFont& f, const QString& caption) {
    setText(caption);
    if (!(f == font())) setFont(f);
    if (!wrapped_) adjustSize();
}

void Label::setFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFontAndSize(f);
}

void Label::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFontAndSize(f);
}

void Label::setFontBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFontAndSize(f);
}

void Label::setFontItalic(bool on) {
    QFont f = font();
    f.setItalic(on);
    setFontAndSize(f);
}

void Label::setFontUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFontAndSize(f);
}

SurfaceFont Label::surfaceFont() const {
    const QFont& f = font();
    SurfaceFont s;
    s.name = f.family();
    s.size = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / kScreenDpi;
    s.bold = f.bold();
    s.italic = f.italic();
    s.underline = f.underline();
    return s;
}

const QFont& Label::shownFont() const {
    // Kept, so that the face it resolves to stays with it from one painting to the next.
    if (!shownKept_ || !(font() == shownFor_)) {
        shownKept_ = true;
        shownFor_ = font();
        shownFont_ = qtFont(surfaceFont());
    }
    return shownFont_;
}

QStringList Label::lines() const {
    QStringList out = text().split(u'\n');
    for (QString& line : out)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!wrapped_) return out;
    // Words go on the line while they fit; a word wider than the label stands alone.
    const SurfaceFont sf = surfaceFont();
    const QFontMetricsF fm(shownFont(), this);
    QStringList wrapped;
    for (const QString& line : out) {
        QString current;
        for (const QString& word : line.split(u' ')) {
            const QString longer = current.isEmpty() ? word : current + u' ' + word;
            if (!current.isEmpty() &&
                fm.horizontalAdvance(drawableText(sf.name, longer)) > width()) {
                wrapped << current;
                current = word;
            } else {
                current = longer;
            }
        }
        wrapped << current;
    }
    return wrapped;
}

QSize Label::sizeHint() const {
    // A link label shows the same few captions page after page. A wrapped label's lines
    // follow its width: measured each time.
    if (wrapped_) return measure();
    if (measured_.isValid() && text() == measuredText_ && font() == measuredFont_) return measured_;
    measured_ = measure();
    measuredText_ = text();
    measuredFont_ = font();
    return measured_;
}

QSize Label::measure() const {
    const SurfaceFont sf = surfaceFont();
    const QFontMetricsF fm(shownFont(), this);
    const QStringList all = lines();
    double width = 0;
    for (const QString& line : all)
        width =
            std::max(width, fm.horizontalAdvance(drawableText(sf.name, accessMarked(line).text)));
    const int lineHeight = lineMetrics(sf, kScreenDpi).height;
    return QSize(static_cast<int>(std::ceil(width)), lineHeight * static_cast<int>(all.size()));
}

const std::vector<Label::ShownLine>& Label::shownLines() {
    // A caption wraps or is centred by its width; one placed left and not wrapped does not
    // depend on it.
    const bool byWidth = wrapped_ || (alignment() & Qt::AlignHCenter);
    if (!linesKept_ || text() != shownText_ || !(font() == shownLinesFont_) ||
        alignment() != shownAlignment_ || wrapped_ != shownWrapped_ ||
        (byWidth && width() != shownWidth_))
        layOut();
    return shown_;
}

void Label::layOut() {
    linesKept_ = true;
    shownText_ = text();
    shownLinesFont_ = font();
    shownWidth_ = width();
    shownAlignment_ = alignment();
    shownWrapped_ = wrapped_;
    shown_.clear();
    const SurfaceFont sf = surfaceFont();
    const QFontMetricsF fm(shownFont(), this);
    const LineMetrics m = lineMetrics(sf, kScreenDpi);
    // The face as a painter on this label draws it: resolved against the label's own font.
    const QFont drawn = QFont(shownFont().resolve(QFont(font(), this)), this);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    int baseline = m.ascent;
    for (const QString& line : lines()) {
        const AccessMarked marked = accessMarked(line);
        ShownLine l;
        l.text = std::make_unique<QTextLayout>(drawableText(sf.name, marked.text), drawn, this);
        l.text->setTextOption(option);
        l.text->setCacheEnabled(true);
        l.text->beginLayout();
        QTextLine only = l.text->createLine();
        if (only.isValid()) {
            only.setLineWidth(1e6);
            only.setPosition(QPointF(0, 0));
        }
        l.text->endLayout();
        const double left = placeLine(fm, sf.name, marked, l.text->text(), baseline, l.mark);
        l.baseline = QPointF(left, baseline);
        shown_.push_back(std::move(l));
        baseline += m.height;
    }
}

double Label::placeLine(const QFontMetricsF& fm, const QString& face, const AccessMarked& marked,
                        const QString& drawn, int baseline, QRectF& mark) const {
    // A caption centred in its label (a label of fixed size).
    const double left =
        alignment() & Qt::AlignHCenter ? (width() - fm.horizontalAdvance(drawn)) / 2 : 0;
    if (marked.letter >= 0) {
        const double x =
            left + fm.horizontalAdvance(drawableText(face, marked.text.left(marked.letter)));
        const double w =
            fm.horizontalAdvance(drawableText(face, marked.text.mid(marked.letter, 1)));
        mark = QRectF(x, baseline + fm.underlinePos(), w, std::max(1.0, fm.lineWidth()));
    }
    return left;
}

void Label::paintEvent(QPaintEvent*) {
    const QColor colour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    QPainter p(this);
    p.setPen(colour);
    // Underlined text is drawn as plain text draws it: a caption falling back on other faces
    // has each face's own underline, which a laid-out line would join into one.
    if (font().underline()) {
        paintPlain(p, colour);
        return;
    }
    for (const ShownLine& line : shownLines()) {
        // Drawn where plain text drawn at the baseline lies: a laid-out line is placed by
        // its top.
        if (line.text->lineCount() > 0)
            line.text->draw(&p, line.baseline - QPointF(0, line.text->lineAt(0).ascent()));
        if (!line.mark.isEmpty()) p.fillRect(line.mark, colour);
    }
}

void Label::paintPlain(QPainter& p, const QColor& colour) {
    const SurfaceFont sf = surfaceFont();
    const QFont& qf = shownFont();
    const QFontMetricsF fm(qf, this);
    const LineMetrics m = lineMetrics(sf, kScreenDpi);
    p.setFont(qf);
    int baseline = m.ascent;
    for (const QString& line : lines()) {
        const AccessMarked shown = accessMarked(line);
        const QString drawn = drawableText(sf.name, shown.text);
        QRectF mark;
        const double left = placeLine(fm, sf.name, shown, drawn, baseline, mark);
        p.drawText(QPointF(left, baseline), drawn);
        if (shown.letter >= 0) p.fillRect(mark, colour);
        baseline += m.height;
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    click_.pressed();
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    click_.doubleClicked();
    event->accept();
}

PropertyValue Label::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Caption")) return PropertyValue::of(caption());
    if (name == QLatin1String("Tag")) return PropertyValue::of(tag);
    return ScriptedControl::legacyProperty(name, args);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.released(*event, size())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

} // namespace zorv
