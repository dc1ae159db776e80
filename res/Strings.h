#pragma once
// The string table: the numbered messages (status lines, questions, review lines, the answer
// box's complaints) and the error texts, keyed by their resource numbers. UTF-8. Menu, dialog
// and window texts stand in the windows' own code.
#include <functional>
#include <string>

namespace pelmora {

enum StringId : int {
    IDS_NAME_PROMPT = 102,    // status line at the name entry
    IDS_STATUS_FORMAT = 103,  // status line while answering
    IDS_QUIT = 104,           // quit question
    IDS_RESTART = 105,        // restart question
    IDS_BAD_NAME = 106,       // refused user name
    IDS_WRONG_LINE = 107,     // review: wrong-answer line
    IDS_SLOW_LINE = 108,      // review: slow-answer line
    IDS_PLAY_AGAIN = 111,     // appended to the final status
    IDS_SELECT_TABLES = 112,  // Next with no tables selected
    IDS_APP_TITLE = 57344,    // caption of every message box
    IDS_NOT_INTEGER = 61712,  // answer box: not a number
    IDS_OUT_OF_RANGE = 61714, // answer box: outside the limits
};

// The text of a string resource; an unknown number gives the empty string.
const std::string& LoadString(int id);

// The user-visible texts of the archive-error causes 0..7 and file-error causes 0..14, each
// with %1 for the file name. Out-of-range causes read as the "unknown error" text.
const std::string& ArchiveErrorFormat(int cause);
const std::string& FileErrorFormat(int cause);

// Stands for %1 when an error carries no file name.
const std::string& UnnamedFileText();

// The texts above are English. The windows show them in the pupil's language: they install a
// translation of each English text, applied once to the whole table; an empty one restores
// English. Without one (the core's tests, pelmora-review) every text stays English.
using TextTranslation = std::function<std::string(const std::string& english)>;
void TranslateStrings(const TextTranslation& translation);

} // namespace pelmora
