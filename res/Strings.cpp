/*
 * Keeps the program's message texts in English and hands them out by id or by error cause,
 * translated once a translation is installed. TranslateStrings copies the English set, passes each
 * text through the given function and makes the copy current. The lookups all read through
 * Current(), which falls back to English. They return references into a set, and these stay valid
 * after a later install, because a set is neither changed nor removed once installed. Nothing here
 * locks, so an install must not overlap a lookup on another thread.
 */
#include "res/Strings.h"

#include <array>
#include <deque>
#include <map>

// Marks an English text for Qt's lupdate, which reads it as QT_TRANSLATE_NOOP, and leaves it as
// it is: the table stays free of any toolkit, and the windows install the translation.
#define PELMORA_TEXT(context, text) text

namespace pelmora {

namespace {

// One complete set of texts in one language. In the two arrays a text's position is its cause
// number, so the order must not change, and entry 1 has to stay the unknown error, which serves as
// the fallback.
struct Texts {
    std::map<int, std::string> table;
    std::array<std::string, 8> archiveErrors;
    std::array<std::string, 15> fileErrors;
    std::string unnamedFile;
};

const Texts& English() {
    // Built on the first call and kept until the program ends, so references into it can be handed
    // out like those into an installed set.
    static const Texts texts = {
        {
            {IDS_NAME_PROMPT,
             PELMORA_TEXT("Strings", "Type your name, and then press ENTER to start.")},
            {IDS_STATUS_FORMAT,
             PELMORA_TEXT("Strings", "There are %1!d! problems left.  You made %2!d! mistakes.\r\n"
                                     "You have taken %3!d! seconds.")},
            {IDS_QUIT, PELMORA_TEXT("Strings", "Do you really want to quit?")},
            {IDS_RESTART, PELMORA_TEXT("Strings", "Do you really want to restart?")},
            {IDS_BAD_NAME,
             PELMORA_TEXT("Strings", "Please enter another user name.  Empty names, and those "
                                     "containing any of the characters \"/\\<>|*?.: are not "
                                     "allowed.")},
            {IDS_WRONG_LINE, PELMORA_TEXT("Strings", "%1 %2 = %3!d!     not %4!d!")},
            {IDS_SLOW_LINE, PELMORA_TEXT("Strings", "%1 %2 = %3!d!    %4 sigma")},
            {IDS_PLAY_AGAIN, PELMORA_TEXT("Strings", "\nPress ESC to play again.")},
            {IDS_SELECT_TABLES, PELMORA_TEXT("Strings", "You must select some tables.")},
            {IDS_APP_TITLE, PELMORA_TEXT("Strings", "Pelmora")},
            {IDS_NOT_INTEGER, PELMORA_TEXT("Strings", "Please enter an integer.")},
            {IDS_OUT_OF_RANGE,
             PELMORA_TEXT("Strings", "Please enter an integer between %1 and %2.")},
        },
        {
            PELMORA_TEXT("Strings", "No error occurred."),
            PELMORA_TEXT("Strings", "An unknown error occurred while accessing %1."),
            PELMORA_TEXT("Strings", "An attempt was made to write to the reading %1."),
            PELMORA_TEXT("Strings", "An attempt was made to access %1 past its end."),
            PELMORA_TEXT("Strings", "An attempt was made to read from the writing %1."),
            PELMORA_TEXT("Strings", "%1 has a bad format."),
            PELMORA_TEXT("Strings", "%1 contained an unexpected object."),
            PELMORA_TEXT("Strings", "%1 contains an incorrect schema."),
        },
        {
            PELMORA_TEXT("Strings", "No error occurred."),
            PELMORA_TEXT("Strings", "An unknown error occurred while accessing %1."),
            PELMORA_TEXT("Strings", "%1 was not found."),
            PELMORA_TEXT("Strings", "%1 contains an invalid path."),
            PELMORA_TEXT("Strings",
                         "%1 could not be opened because there are too many open files."),
            PELMORA_TEXT("Strings", "Access to %1 was denied."),
            PELMORA_TEXT("Strings", "An invalid file handle was associated with %1."),
            PELMORA_TEXT("Strings", "%1 could not be removed because it is the current directory."),
            PELMORA_TEXT("Strings", "%1 could not be created because the directory is full."),
            PELMORA_TEXT("Strings", "Seek failed on %1"),
            PELMORA_TEXT("Strings", "A hardware I/O error was reported while accessing %1."),
            PELMORA_TEXT("Strings", "A sharing violation occurred while accessing %1."),
            PELMORA_TEXT("Strings", "A locking violation occurred while accessing %1."),
            PELMORA_TEXT("Strings", "Disk full while accessing %1."),
            PELMORA_TEXT("Strings", "An attempt was made to access %1 past its end."),
        },
        PELMORA_TEXT("Strings", "an unnamed file"),
    };
    return texts;
}

// Every set of texts ever installed stays: a caller may still hold a reference into an earlier
// one.
std::deque<Texts>& Installed() {
    // A deque, because adding at its end leaves the existing elements where they are. A vector
    // would move them as it grows, and g_current and the references callers hold would dangle.
    static std::deque<Texts> installed;
    return installed;
}

// Null means English; otherwise it points to the set installed last.
const Texts* g_current = nullptr;

const Texts& Current() {
    return g_current ? *g_current : English();
}

} // namespace

void TranslateStrings(const TextTranslation& translation) {
    // An empty function switches back to English. The sets installed before stay in memory.
    if (!translation) {
        g_current = nullptr;
        return;
    }
    // Starts from English and not from the current set: the translation looks texts up by their
    // English wording, and a second change of language would otherwise be handed translated ones.
    Texts texts = English();
    for (auto& [id, text] : texts.table)
        text = translation(text);
    for (std::string& text : texts.archiveErrors)
        text = translation(text);
    for (std::string& text : texts.fileErrors)
        text = translation(text);
    texts.unnamedFile = translation(texts.unnamedFile);
    // The set becomes current only when it is complete. If the translation throws midway, the
    // texts in use before remain.
    g_current = &Installed().emplace_back(std::move(texts));
}

const std::string& LoadString(int id) {
    // Static, since a reference to it is returned for an id the table lacks and must outlive the
    // call.
    static const std::string empty;
    const auto& table = Current().table;
    const auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

const std::string& ArchiveErrorFormat(int cause) {
    const auto& errors = Current().archiveErrors;
    // Cause 3 gives the text about access past the end; -1 or 8 lies outside the eight entries and
    // gives entry 1, the unknown error.
    return cause >= 0 && cause < static_cast<int>(errors.size()) ? errors[cause] : errors[1];
}

const std::string& FileErrorFormat(int cause) {
    const auto& errors = Current().fileErrors;
    // The same fallback, with the bound taken from this array: causes 0 to 14 have their own text,
    // so 2 says that the file was not found, and 15 gives entry 1.
    return cause >= 0 && cause < static_cast<int>(errors.size()) ? errors[cause] : errors[1];
}

const std::string& UnnamedFileText() {
    return Current().unnamedFile;
}

} // namespace pelmora
