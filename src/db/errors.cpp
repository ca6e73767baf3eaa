/*
 * Turns a failure reported by SQLite into an Error with a Russian message. engineError first looks
 * the result code up in a table of file failures, then handles refused rows, and last tells the
 * cause by the English wording of the message. The error codes matter as much as the texts:
 * Engine::prepared respells a statement and compiles it again only on noSuchTable or noSuchField.
 */
#include "db/errors.h"

#include <sqlite3.h>

#include <array>

namespace orimanta::db {

namespace {

struct FileFailure {
    int resultCode;
    ErrorCode code;
    const char* description;
};

constexpr const char* busy = "База данных занята другой программой, повторите попытку позже";
constexpr const char* readOnly = "База данных доступна только для чтения";

// Codes are compared for equality, so the table expects SQLite's primary result codes. A code
// without an entry falls through to the checks of the message.
constexpr std::array<FileFailure, 11> fileFailures{{
    {SQLITE_BUSY, ErrorCode::baseLocked, busy},
    {SQLITE_LOCKED, ErrorCode::baseLocked, busy},
    {SQLITE_READONLY, ErrorCode::baseReadOnly, readOnly},
    {SQLITE_PERM, ErrorCode::baseReadOnly, readOnly},
    {SQLITE_FULL, ErrorCode::diskFull, "Недостаточно места на диске для записи в базу данных"},
    {SQLITE_IOERR, ErrorCode::ioFailure, "Ошибка чтения или записи файла базы данных"},
    {SQLITE_CORRUPT, ErrorCode::cannotOpenBase, "Файл базы данных повреждён"},
    {SQLITE_NOTADB, ErrorCode::cannotOpenBase, "Файл повреждён или не является базой данных"},
    {SQLITE_CANTOPEN, ErrorCode::cannotOpenBase, "Не удалось открыть файл базы данных"},
    {SQLITE_NOMEM, ErrorCode::databaseFailure, "Недостаточно памяти для работы с базой данных"},
    {SQLITE_TOOBIG, ErrorCode::overflow, "Значение слишком велико для базы данных"},
}};

Error refusedRow(const QString& message)
{
    // "UNIQUE constraint failed: dt010.Name" leaves "dt010.Name". "FOREIGN KEY constraint failed"
    // has no such separator and leaves an empty subject, so the last return shows the whole
    // message instead.
    const QString subject = message.section("failed: ", 1);
    if (message.startsWith("UNIQUE"))
        return {ErrorCode::databaseFailure, "Запись с таким значением уже существует: " + subject};
    if (message.startsWith("NOT NULL"))
        return {ErrorCode::invalidNull, "Не заполнено обязательное поле: " + subject};
    return {ErrorCode::databaseFailure,
            "База данных не принимает такое значение: " + (subject.isEmpty() ? message : subject)};
}

} // namespace

Error engineError(int resultCode, const QString& message, const QString& file)
{
    for (const FileFailure& failure : fileFailures) {
        // Both arguments are put in at one pass, so a "%1" within the file name stays as it is.
        if (failure.resultCode == resultCode)
            return {failure.code, QString("%1: %2").arg(failure.description, file)};
    }
    if (resultCode == SQLITE_CONSTRAINT)
        return refusedRow(message);
    if (message.startsWith("no such table: "))
        return noSuchTable(message.section(": ", 1));
    if (message.startsWith("no such column: "))
        return noSuchField(message.section(": ", 1));
    // "table Menu has no column named Price" gives "Price". The field stands at the end here, not
    // after a colon.
    if (message.contains(" has no column named "))
        return noSuchField(message.section(" has no column named ", 1));
    return {ErrorCode::databaseFailure, "Не удалось выполнить запрос к базе данных (" + message + ")"};
}

Error noSuchTable(const QString& name)
{
    return {ErrorCode::noSuchTable, "Запрашиваемая таблица не существует: " + name};
}

Error noSuchField(const QString& name)
{
    return {ErrorCode::noSuchField, "Запрашиваемое поле не существует: " + name};
}

} // namespace orimanta::db
