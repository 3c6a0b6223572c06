#include "purchase_order.h"

#include "common/french_date.h"
#include "common/resume.h"
#include "platform/forms/printer.h"
#include "platform/forms/surface.h"
#include "product.h"

namespace zorv {

namespace {

// The printer's statements as the order uses them, each one a step of its own.
class Page {
public:
    explicit Page(InterfaceSurface& paper) : p_(paper) {}

    void font(double size, bool bold) {
        step([&] { p_.setFontSize(size); });
        step([&] { p_.setFontBold(bold); });
    }
    void size(double points) {
        step([&] { p_.setFontSize(points); });
    }
    void text(const QString& s) {
        step([&] { p_.print(s); });
    }
    void endLine() {
        step([&] { p_.print(QString(), true); });
    }
    void line(const QString& s) {
        text(s);
        endLine();
    }
    void x(double twips) {
        step([&] { p_.setCurrentX(twips); });
    }
    void margin() {
        step([&] { p_.setCurrentX(p_.scaleWidth() / 10); });
    }
    // The pen placed so that `whole`, in the current font, stands centred across the page.
    void centre(const QString& whole) {
        step([&] { p_.setCurrentX((p_.scaleWidth() - p_.textWidth(whole)) / 2); });
    }
    void centred(const QString& s) {
        centre(s);
        line(s);
    }
    // A black line across the printable width at the pen's height; the pen stays.
    void rule() {
        step([&] {
            const double x = p_.currentX();
            const double y = p_.currentY();
            p_.line(0, y, p_.scaleWidth(), y, 0);
            p_.setCurrentX(x);
        });
    }
    double penX() const { return p_.currentX(); }

private:
    InterfaceSurface& p_;
};

} // namespace

QString PrixCommande(const QDate& date) {
    const int d = date.day();
    const int m = date.month();
    const int y = date.year() % 100;
    if (m < 10 && y < 2) return QStringLiteral("95 F");
    if (m == 10 && y == 1 && d < 16) return QStringLiteral("95 F");
    return QStringLiteral("125 F");
}

bool printPurchaseOrder(Printer& printer, const OrderDetails& details, const QDate& today) {
    InterfaceSurface& paper = printer.surface();
    Page page(paper);
    const EditionName& edition = editionName();

    // Arial, black, neither italic nor underlined, whatever the printer was left with.
    step([&] { paper.setFontName(QStringLiteral("Arial")); });
    step([&] { paper.setFontItalic(false); });
    step([&] { paper.setFontUnderline(false); });
    step([&] { paper.setForeColor(0); });

    // Header: title, brand and edition with its raised suffix.
    page.font(10, false);
    page.endLine();
    page.font(36, true);
    page.centred(QStringLiteral("Bon de commande Élève"));
    page.centre(kBrand + u' ' + edition.whole());
    page.text(kBrand + u' ' + edition.lead);
    page.size(28);
    page.text(edition.suffix);
    page.size(36);
    page.line(edition.tail);
    page.endLine();
    page.size(10);
    page.endLine();
    page.rule();
    page.endLine();

    // The buyer.
    page.margin();
    page.text(QStringLiteral("Vos coordonnées : "));
    double x0 = 0;
    step([&] { x0 = page.penX(); });
    page.text(details.prenom);
    page.text(QStringLiteral(" "));
    page.line(details.nom);
    page.x(x0);
    page.line(details.adresse);
    page.x(x0);
    page.text(details.codePostal);
    page.text(QStringLiteral(" "));
    page.line(details.ville);
    if (!details.emile.trimmed().isEmpty()) {
        page.endLine();
        page.margin();
        page.text(QStringLiteral("Adresse électronique : "));
        page.line(details.emile);
    }
    page.endLine();
    page.rule();
    page.endLine();

    // Date and product.
    page.size(12);
    page.margin();
    page.text(QStringLiteral("Date de la commande : "));
    page.line(frenchFullDate(today));
    page.margin();
    page.text(QStringLiteral("Votre commande : "));
    page.line(QStringLiteral("Cédérom ") + kBrand + QStringLiteral(" Ruviduri Chimie ") +
              edition.whole() + QStringLiteral(" version Élève"));
    page.size(10);
    page.endLine();
    page.rule();
    page.endLine();

    // Conditions: the offer line, or a blank line in its place after the offer's end.
    page.font(10, false);
    page.margin();
    const QString prix = PrixCommande(today);
    if (prix == QLatin1String("95 F"))
        page.line(QStringLiteral("Offre valable jusqu’au 15 octobre 2001."));
    else
        page.endLine();
    page.margin();
    page.line(QStringLiteral("Offre valable uniquement pour la France métropolitaine."));
    page.margin();
    page.line(QStringLiteral("Pour l’étranger et les DOM TOM, ajouter au montant 30 F de "
                             "participation."));
    page.endLine();

    // Payment and the publisher's address.
    page.font(10, true);
    page.margin();
    page.text(
        QStringLiteral("Envoyer ce bon de commande, accompagné d'un chèque d'un montant de "));
    page.text(prix);
    page.line(QStringLiteral(" à l'ordre"));
    page.margin();
    page.line(QStringLiteral("des éditions ") + kPublisher + QStringLiteral(" à :"));
    page.endLine();
    page.endLine();
    page.centred(QStringLiteral("EDITIONS ") + kPublisher);
    page.centred(QStringLiteral("Cédérom ") + kBrand + u' ' + edition.whole());
    page.centred(publisherStreet());
    page.centred(publisherTown());

    return step([&] { printer.endDoc(); });
}

} // namespace zorv
