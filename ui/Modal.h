#pragma once
// Runs a dialog modally. Tests install a driver that receives the shown dialog instead, sends
// it real key events and closes it, so no test races a nested event loop.
#include <functional>

class QDialog;

namespace pelmora {

using ModalDriver = std::function<void(QDialog& dialog)>;

// Shows the dialog and runs its loop (or hands it to the driver); returns its result.
int RunModal(QDialog& dialog);
void SetModalDriver(ModalDriver driver);

} // namespace pelmora
