#include "printer_setup.h"

#include "platform/forms/message_box.h"
#include "platform/forms/printer.h"
#include "platform/services.h"

namespace zorv {

bool choosePrinter(const Services& services, QWidget* owner) {
    for (;;) {
        switch (services.printerDialog.showPrinter(owner)) {
        case PrinterDialog::Answer::Ok:
            return true;
        case PrinterDialog::Answer::Cancel:
            continue;
        case PrinterDialog::Answer::Failed:
            services.messages.show(QStringLiteral("Aucune imprimante n'est disponible."),
                                   msg::Ok | msg::Exclamation,
                                   QStringLiteral("Impression impossible"));
            return false;
        }
    }
}

} // namespace zorv
