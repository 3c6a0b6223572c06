#include "exo_paint.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "platform/forms/picture_box.h"
#include "question_bar.h"

#include <QPainter>

namespace zorv {

namespace {

constexpr double kTwips = PictureBox::kTwipsPerPixel;

// Drawing calls of a surface that measures in pixels.
struct Pixels {
    InterfaceSurface& box;
    void line(double x1, double y1, double x2, double y2, Colour c,
              InterfaceSurface::LineStyle kind) {
        box.line(x1 * kTwips, y1 * kTwips, x2 * kTwips, y2 * kTwips, c, kind);
    }
    double textWidth(const QString& s) { return box.textWidth(s) / kTwips; }
    double textHeight(const QString& s) { return box.textHeight(s) / kTwips; }
    void setX(double x) { box.setCurrentX(x * kTwips); }
    void setY(double y) { box.setCurrentY(y * kTwips); }
};

} // namespace

void paintTestBackground(QPainter& p, int width, int height) {
    for (int i = 0; i <= 60; ++i) {
        p.setPen(QColor(255, 255, 195 + i));
        p.drawLine(0, 40 + i, width - 1, 40 + i);
    }
    for (int i = 30; i >= 0; --i) {
        p.setPen(QColor(255, 255, 195 + 2 * i));
        p.drawLine(0, height - i, width - 1, height - i);
    }
}

void paintTitleBand(InterfaceSurface& tito) {
    Pixels px{tito};
    step([&] { tito.cls(); });
    step([&] { tito.setFontSize(24); });
    step([&] { tito.setFontBold(true); });
    const QString& text = kTestTitle;
    const int length = static_cast<int>(text.size());
    step([&] { px.setX(30); });
    for (int i = 1; i <= length; ++i) {
        step([&] { tito.setForeColor(titleLetterColour(i, length)); });
        step([&] { px.setY((tito.height() - px.textHeight(text)) / 2 - 2); });
        step([&] { tito.print(text.mid(i - 1, 1)); });
    }
}

bool paintQuestionBar(InterfaceSurface& bar, double scaleHeight, const TestState& state) {
    using Kind = InterfaceSurface::LineStyle;
    Pixels px{bar};
    // Without questions two bands are drawn; the test state itself is left alone.
    const int count = state.NbQuestions == 0 ? 2 : state.NbQuestions;
    const auto height = static_cast<float>(scaleHeight);
    const double w = bar.scaleWidth() / kTwips;
    bool answered = false;
    step([&] { bar.cls(); }); // the platform erases the bar before it repaints
    for (int n = 1; n <= count; ++n) {
        const int bandState =
            n <= TestState::kMaxQuestions ? state.EtatQuestions[static_cast<std::size_t>(n)] : 0;
        const BandColours c = bandColours(bandState);
        if (bandState == 1 || bandState == -1) answered = true;
        const BandRows r = bandRows(n, height, count);
        step([&] { px.line(0, r.top, w - 1, r.bottom, c.light, Kind::Outline); });
        step([&] { px.line(1, r.top + 1, w - 1, r.bottom, c.dark, Kind::Outline); });
        step([&] { px.line(1, r.top + 1, w - 2, r.bottom - 1, c.face, Kind::Filled); });
        step([&] { bar.setForeColor(c.label); });
        const QString label = bandLabel(n);
        step([&] {
            const double tw = roundHalfEven(px.textWidth(label));
            const double th = roundHalfEven(px.textHeight(label));
            px.setX((bar.width() - tw) / 2);
            px.setY(r.top + (r.bottom - r.top - th) / 2);
            bar.print(label);
        });
    }
    return answered;
}

} // namespace zorv
