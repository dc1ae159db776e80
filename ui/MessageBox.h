#pragma once
// Message boxes as the program shows them: captioned "Pelmora", warning icon (the stop icon for
// the errors the original framework's general handler reported), OK or Yes/No.
// Tests set an answerer so that no modal box has to be raced.
#include <functional>
#include <string>

class QWidget;

namespace pelmora {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { Warning, Stop };

// Returns true for Yes (always true for an OK box); false once a signal ends the program.
bool ShowMessage(QWidget* parent, const std::string& text, MessageButtons buttons,
                 MessageIcon icon = MessageIcon::Warning);

// Answers every box instead of showing it while set; receives the text and the buttons.
using MessageAnswerer = std::function<bool(const std::string& text, MessageButtons buttons)>;
void SetMessageAnswerer(MessageAnswerer answerer);

} // namespace pelmora
