#pragma once
// The two kinds of error that reach the code handling a data file, each with a cause and a file
// name, and the report that the user is shown for it.
#include <exception>
#include <string>

namespace pelmora {

// What a routine hands to its window to show: the kind, the cause and the file name.
struct ErrorReport {
    enum class Kind { Archive, File };
    Kind kind = Kind::File;
    int cause = 0;
    std::string fileName;

    // The cause's text with %1 replaced by the file name, or by "an unnamed file".
    std::string Text() const;
    bool operator==(const ErrorReport&) const = default;
};

class CException : public std::exception {
public:
    virtual ErrorReport Report() const = 0;
    std::string ErrorMessage() const { return Report().Text(); }
};

class CArchiveException final : public CException {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7
    };

    explicit CArchiveException(int cause, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    ErrorReport Report() const override {
        return {ErrorReport::Kind::Archive, m_cause, m_strFileName};
    }
    const char* what() const noexcept override { return "archive error"; }

    int m_cause;
    std::string m_strFileName;
};

class CFileException final : public CException {
public:
    // The cause is taken from osError, the errno behind it.
    CFileException(int osError, std::string fileName);
    ErrorReport Report() const override {
        return {ErrorReport::Kind::File, m_cause, m_strFileName};
    }
    const char* what() const noexcept override { return "file error"; }

    int m_cause;
    std::string m_strFileName;
};

} // namespace pelmora
