#include "ui/MessageBox.h"

#include <QMessageBox>

#include "res/Strings.h"
#include "ui/QuitSignals.h"

namespace pelmora {

namespace {

MessageAnswerer& Answerer() {
    static MessageAnswerer answerer;
    return answerer;
}

} // namespace

void SetMessageAnswerer(MessageAnswerer answerer) {
    Answerer() = std::move(answerer);
}

bool ShowMessage(QWidget* parent, const std::string& text, MessageButtons buttons,
                 MessageIcon icon) {
    if (QuitRequested()) // the program is ending: no question, and never a Yes
        return false;
    if (Answerer())
        return Answerer()(text, buttons);
    QMessageBox box(
        icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning,
        QString::fromStdString(LoadString(IDS_APP_TITLE)),
        QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        parent);
    // Paths and names in a message are text: a folder named "<h1>..." is shown as it is.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    return !QuitRequested() && answer != QMessageBox::No;
}

} // namespace pelmora
