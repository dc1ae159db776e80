#include "res/Strings.h"

#include <array>
#include <map>

namespace pelmora {

namespace {

const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = {
        {IDS_NAME_PROMPT, "Type your name, and then press ENTER to start."},
        {IDS_STATUS_FORMAT, "There are %1!d! problems left.  You made %2!d! mistakes.\r\n"
                            "You have taken %3!d! seconds."},
        {IDS_QUIT, "Do you really want to quit?"},
        {IDS_RESTART, "Do you really want to restart?"},
        {IDS_BAD_NAME, "Please enter another user name.  Empty names, and those containing any "
                       "of the characters \"/\\<>|*?.: are not allowed."},
        {IDS_WRONG_LINE, "%1 %2 = %3!d!     not %4!d!"},
        {IDS_SLOW_LINE, "%1 %2 = %3!d!    %4 sigma"},
        {IDS_PLAY_AGAIN, "\nPress ESC to play again."},
        {IDS_SELECT_TABLES, "You must select some tables."},
        {IDS_APP_TITLE, "Pelmora"},
        {IDS_NOT_INTEGER, "Please enter an integer."},
        {IDS_OUT_OF_RANGE, "Please enter an integer between %1 and %2."},
    };
    return table;
}

const std::array<std::string, 8> kArchiveErrors = {
    "No error occurred.",
    "An unknown error occurred while accessing %1.",
    "An attempt was made to write to the reading %1.",
    "An attempt was made to access %1 past its end.",
    "An attempt was made to read from the writing %1.",
    "%1 has a bad format.",
    "%1 contained an unexpected object.",
    "%1 contains an incorrect schema.",
};

const std::array<std::string, 15> kFileErrors = {
    "No error occurred.",
    "An unknown error occurred while accessing %1.",
    "%1 was not found.",
    "%1 contains an invalid path.",
    "%1 could not be opened because there are too many open files.",
    "Access to %1 was denied.",
    "An invalid file handle was associated with %1.",
    "%1 could not be removed because it is the current directory.",
    "%1 could not be created because the directory is full.",
    "Seek failed on %1",
    "A hardware I/O error was reported while accessing %1.",
    "A sharing violation occurred while accessing %1.",
    "A locking violation occurred while accessing %1.",
    "Disk full while accessing %1.",
    "An attempt was made to access %1 past its end.",
};

} // namespace

const std::string& LoadString(int id) {
    static const std::string empty;
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

const std::string& ArchiveErrorFormat(int cause) {
    return cause >= 0 && cause < static_cast<int>(kArchiveErrors.size()) ? kArchiveErrors[cause]
                                                                         : kArchiveErrors[1];
}

const std::string& FileErrorFormat(int cause) {
    return cause >= 0 && cause < static_cast<int>(kFileErrors.size()) ? kFileErrors[cause]
                                                                      : kFileErrors[1];
}

const std::string& UnnamedFileText() {
    static const std::string text = "an unnamed file";
    return text;
}

} // namespace pelmora
