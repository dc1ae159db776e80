/*
 * One stored driver, empty until set, decides whether RunModal enters exec or a plain show and
 * hide.
 */
#include "ui/Modal.h"

#include <QDialog>

#include "ui/QuitSignals.h"

namespace pelmora {

namespace {

ModalDriver& Driver() {
    static ModalDriver driver;
    return driver;
}

} // namespace

void SetModalDriver(ModalDriver driver) {
    Driver() = std::move(driver);
}

int RunModal(QDialog& dialog) {
    if (QuitRequested()) // the program is ending: nothing new opens
        return 0;
    if (!Driver())
        return dialog.exec();
    // A driver that closes nothing then yields 0, not an earlier run's result.
    dialog.setResult(0);
    dialog.show();
    Driver()(dialog);
    dialog.hide();
    return dialog.result();
}

} // namespace pelmora
