// Leaving the course: every way of closing the main window asks for confirmation, and once
// it is given the closing window ends the program. Also the update button, which refuses
// while a simulation module runs.
#include "multim.h"

#include "common/resume.h"
#include "fermeur.h"
#include "modules.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

namespace zorv {

void Multim::Command14_Click() {
    unload();
}

void Multim::Form_QueryUnload(std::int16_t& cancel, int) {
    const int answer =
        services_.messages.show(QStringLiteral("Attention: sortie du logiciel."),
                                msg::OkCancel + msg::Question, QStringLiteral("Quitter"));
    if (answer == msg::AnswerCancel) {
        cancel = 1;
        return;
    }
    step([&] {
        if (windowState() & Qt::WindowMinimized)
            setWindowState(windowState() & ~Qt::WindowMinimized);
    });
    closeVideo();
    // The closing window ends the program from its activation: nothing returns here.
    showModal(fermeur_.load(services_, *this), this);
}

void Multim::Command8_Click() {
    if (!modulesAllStopped(services_.programFolder)) {
        services_.messages.show(QStringLiteral("Pour effectuer une mise à jour, tous les modules "
                                               "du logiciel doivent être fermés"),
                                msg::Ok + msg::Exclamation,
                                QStringLiteral("Mise à jour impossible"));
        return;
    }
    opener_.openUpdate();
}

} // namespace zorv
