#pragma once
// The order window `bondec`, "Bon de commande": the offer with its date-dependent price, the
// buyer's details in six boxes (five of them mandatory) and the button that checks them, has
// the printer chosen and prints the purchase order. It covers the main window exactly (its
// place, size and state, taken when it is loaded: Form_Load runs from the constructor). The
// boxes' texts live as long as the window: every way of closing it unloads it, and the next
// opening starts from empty boxes.
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

#include <array>

class QPainter;

namespace zorv {

class CommandButton;
class TextBox;

// The white panel `Picture2`, in pixels: its controls are placed in pixels, and what it shows
// is written again by its paint handler each time its size changes.
class OrderPanel : public PictureBox {
    Q_OBJECT
public:
    explicit OrderPanel(QWidget* parent);
    double childScale() const override { return 15; }
    double mouseScale() const override { return 15; }

signals:
    void repaintNeeded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool stale_ = true;
};

class bondec : public Form {
    Q_OBJECT
public:
    // `main` is the main window the order window covers.
    bondec(Services services, const QWidget& main);
    ~bondec() override;

    void Form_Load();
    // The bands, the title, and the panel put back at its place (bondec_paint.cpp).
    void Form_Paint(QPainter& p);
    // The offer, the captions, the six boxes and the button (bondec_paint.cpp).
    void Picture2_Paint();
    // Validation, the printer set-up dialog, the printout.
    void Command2_Click();
    // Prints the purchase order and unloads the window; when nothing could be printed, says so
    // and keeps the window with what was typed.
    void imprimecommande();

    OrderPanel* Picture2 = nullptr;
    std::array<TextBox*, 5> Text1{}; // surname, first name, address, postal code, town
    TextBox* emile = nullptr;        // e-mail address, optional
    CommandButton* Command2 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QWidget& main_;
};

} // namespace zorv
