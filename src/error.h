#pragma once

#include <QString>

#include <stdexcept>

namespace orimanta {

/// The numbers that the error box shows after "Код: ".
enum class ErrorCode {
    none = 0,
    invalidArgument = 5,
    overflow = 6,
    outOfRange = 9,
    divisionByZero = 11,
    typeMismatch = 13,
    fileNotFound = 53,
    ioFailure = 57,
    diskFull = 61,
    objectNotSet = 91,
    invalidNull = 94,
    officeUnavailable = 429,
    officeFailure = 1004,
    databaseFailure = 3000,
    cannotOpenBase = 3001,
    baseLocked = 3009,
    noCurrentRow = 3021,
    baseReadOnly = 3027,
    wrongPassword = 3031,
    noSuchTable = 3078,
    noSuchField = 3265,
};

/// The program's one error type: a number and a Russian description fit to show to the user.
class Error : public std::runtime_error {
public:
    Error(ErrorCode code, const QString& description)
        : std::runtime_error(description.toStdString()), code_(code)
    {
    }

    /// One that the user is told of in a box of its own, which says all: the command guards, and the
    /// listings that report a failure and go on, show the description alone rather than wrapped in the
    /// error box with a module and a code.
    static Error withOwnBox(ErrorCode code, const QString& description)
    {
        Error error(code, description);
        error.ownBox_ = true;
        return error;
    }

    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    QString description() const { return QString::fromUtf8(what()); }
    bool hasOwnBox() const { return ownBox_; }

private:
    ErrorCode code_;
    bool ownBox_ = false;
};

/// Thrown when the user has chosen to end the program. It is no Error, so it passes every handler
/// on its way up to the command or the start-up, and open transactions roll back.
struct ProgramExit {};

} // namespace orimanta
