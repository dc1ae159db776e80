/*
 * Turns a cause and file name into the text shown to the user, and an errno into a file-error
 * cause.
 */
#include "results/Errors.h"

#include "platform/File.h"
#include "platform/MessageFormat.h"
#include "res/Strings.h"

namespace pelmora {

std::string ErrorReport::Text() const {
    // Both kinds number their causes from 0, so kind must choose the table.
    const std::string& format =
        kind == Kind::Archive ? ArchiveErrorFormat(cause) : FileErrorFormat(cause);
    return FormatMessage(format, {fileName.empty() ? UnnamedFileText() : fileName});
}

CFileException::CFileException(int osError, std::string fileName)
    : m_cause(FileErrorCause(osError)), m_strFileName(std::move(fileName)) {}

} // namespace pelmora
