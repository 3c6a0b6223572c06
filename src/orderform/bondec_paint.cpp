// The order window's painting: the bands and the title on the window itself, in pixels; the
// offer and the captions on the panel, whose pen is in pixels of the panel (its drawing is in
// twips, 15 to the pixel), with the six boxes and the button placed along them.
#include "bondec.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/forms/command_button.h"
#include "platform/forms/faces.h"
#include "platform/forms/text_box.h"
#include "product.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace zorv {

namespace {

constexpr double kTwips = PictureBox::kTwipsPerPixel;

const QString kTitle = QStringLiteral("Bon de commande version Élève");

// The panel's pen and measures in its pixels.
struct PanelPen {
    PictureBox& box;
    double x() const { return box.currentX() / kTwips; }
    double y() const { return box.currentY() / kTwips; }
    void setX(double px) { box.setCurrentX(px * kTwips); }
    void setY(double px) { box.setCurrentY(px * kTwips); }
    double textWidth(const QString& s) { return box.textWidth(s) / kTwips; }
    void print(const QString& s) { box.print(s); }
    void endLine() { box.print(QString(), true); }
};

int pixel(double v) {
    return static_cast<int>(roundHalfEven(v));
}

} // namespace

void bondec::Form_Paint(QPainter& p) {
    const int w = width();
    const int h = height();
    // Top band: from RGB(255, 225, 195) at the top edge to white at y = 60.
    for (int i = 0; i <= 60; ++i) {
        p.setPen(QColor(255, pixel(i / 2.0 + 225), i + 195));
        p.drawLine(0, i, w, i);
    }
    // Bottom band: white at H - 30 to RGB(255, 226, 197) on the last row (the line for
    // i = 30 falls just outside).
    for (int i = 30; i >= 0; --i) {
        p.setPen(QColor(255, 255 - i, 255 - 2 * i));
        p.drawLine(0, h - 30 + i, w, h - 30 + i);
    }
    // Title, its top at y = 5, centred.
    SurfaceFont face;
    face.name = QStringLiteral("Arial");
    face.size = 26;
    static const QImage screen = [] {
        QImage reference(1, 1, QImage::Format_RGB32);
        reference.setDotsPerMeterX(3780); // 96 dpi, as the screen surfaces measure
        reference.setDotsPerMeterY(3780);
        return reference;
    }();
    const QFont font = qtFont(face);
    const QFontMetricsF metrics(font, &screen);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(
        QPointF((w - metrics.horizontalAdvance(kTitle)) / 2, 5 + lineMetrics(face, 96).ascent),
        kTitle);
    // The panel: 150 pixels in on each side, below the top band, 50 pixels above the bottom.
    step([&] { Picture2->setTop(100); });
    step([&] { Picture2->setLeft(150); });
    step([&] { Picture2->setWidth(w - 300); });
    step([&] { Picture2->setHeight(h - 150); });
}

void bondec::Picture2_Paint() {
    PictureBox& box = *Picture2;
    PanelPen pen{box};
    step([&] { box.cls(); }); // the platform erases the panel before it repaints
    step([&] { box.setBorderStyle(0); });
    step([&] { box.setFontName(QStringLiteral("Arial")); });
    step([&] { box.setFontSize(10); });
    step([&] { box.setFontBold(true); });
    step([&] { box.setForeColor(rgb(0, 0, 200)); });
    step([&] { pen.setX(0); });
    step([&] { pen.setY(10); });

    // The offer, the edition's suffix raised: its top level with the other runs' tops.
    const EditionName& edition = editionName();
    step([&] {
        pen.print(QStringLiteral("La version complète du logiciel Ruviduri Chimie ") +
                  edition.lead);
    });
    step([&] { box.setFontSize(8); });
    step([&] { pen.print(edition.suffix); });
    step([&] { box.setFontSize(10); });
    step([&] { pen.print(edition.tail + QStringLiteral(" est proposée au prix")); });
    step([&] { pen.endLine(); });
    step([&] {
        pen.print(QStringLiteral("de 95 F jusqu'au 15 octobre 2001 puis 125 F après cette date."));
    });
    step([&] { pen.endLine(); });

    step([&] { box.setForeColor(0); });
    step([&] { pen.setY(pen.y() + 5); });
    step([&] {
        pen.print(QStringLiteral(
            "Pour recevoir ce cédérom, indiquer vos coordonnées, imprimer le bon de"));
    });
    step([&] { pen.endLine(); });
    step([&] { pen.print(QStringLiteral("commande et l'expédier.")); });
    for (int n = 0; n < 3; ++n) // its line end and two blank lines
        step([&] { pen.endLine(); });
    step([&] { box.setFontBold(false); });

    // Six rows: a box from x = 200, its caption ending there; a blank line after each row, and
    // four after the last caption, above the button.
    struct Row {
        TextBox* box;
        const char* caption;
    };
    const std::array<Row, 6> rows{{{Text1[0], "Nom : "},
                                   {Text1[1], "Prénom : "},
                                   {Text1[2], "Adresse : "},
                                   {Text1[3], "Code postal : "},
                                   {Text1[4], "Ville : "},
                                   {emile, "Adresse électronique (facultatif) : "}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        TextBox* field = rows[r].box;
        const QString caption = QString::fromUtf8(rows[r].caption);
        step([&] { field->move(200, field->y()); });
        if (field != Text1[3]) step([&] { field->resize(300, field->height()); });
        // The first box stands level with its caption's top, the others 2 pixels higher.
        step([&] { field->move(field->x(), pixel(pen.y()) - (r == 0 ? 0 : 2)); });
        step([&] { pen.setX(200 - pen.textWidth(caption)); });
        step([&] { pen.print(caption); });
        step([&] { pen.endLine(); });
        const int blanks = r + 1 < rows.size() ? 1 : 4;
        for (int n = 0; n < blanks; ++n)
            step([&] { pen.endLine(); });
    }

    step([&] {
        Command2->move(pixel((box.scaleWidth() / kTwips - Command2->QWidget::width()) / 2),
                       Command2->y());
    });
    step([&] { Command2->move(Command2->x(), pixel(pen.y())); });
}

} // namespace zorv
