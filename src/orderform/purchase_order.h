#pragma once
// The printed purchase order: one page on the printer, laid out from the pen line by line
// (a text's top at the pen, a line end back to x 0 and one line of the current font down),
// in Arial, black, with three rules across the printable width. Every statement is a
// resume-next step: one that fails is skipped and the next runs.
#include <QDate>
#include <QString>

namespace zorv {

class Printer;

// The buyer's details as typed in the order window, printed as they stand.
struct OrderDetails {
    QString nom;
    QString prenom;
    QString adresse;
    QString codePostal;
    QString ville;
    QString emile; // optional
};

// The price of an order placed on `date`: "95 F" for January to September of a year ending
// in 00 or 01 and for 1 to 15 October of a year ending in 01, "125 F" otherwise. The rule
// reads the two-digit year alone; it is not a comparison of whole dates.
QString PrixCommande(const QDate& date);

// Prints the order dated `today` and ends the document. False when the document could not be
// sent (no printer could start it, or it could not be ended): nothing reached the printer.
bool printPurchaseOrder(Printer& printer, const OrderDetails& details, const QDate& today);

} // namespace zorv
