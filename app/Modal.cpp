/*
 * Runs a dialog through exec(), or, while a driver is set, shows it, lets the driver act and
 * returns its result.
 */
#include "app/Modal.h"

#include <QDialog>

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
    if (!Driver())
        return dialog.exec();
    // A driver that neither accepts nor rejects thus yields 0, QDialog::Rejected.
    dialog.setResult(0);
    dialog.show();
    Driver()(dialog);
    dialog.hide();
    return dialog.result();
}

} // namespace pelmora
