#include "db/engine.h"

#include "db/errors.h"
#include "db/names.h"

#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

#include <utility>

namespace orimanta::db {

namespace {

constexpr int busyWaitMilliseconds = 2000;
constexpr int mostCachedStatements = 256;

template <typename Call>
auto translating(const QString& file, const Call& call)
{
    try {
        return call();
    } catch (const SQLite::Exception& failure) {
        throw engineError(failure.getErrorCode(), failure.what(), file);
    }
}

SQLite::Database connect(const QString& file, Access access)
{
    const int flags = (access == Access::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      (access == Access::create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    SQLite::Database connection(QFile::encodeName(file).constData(), flags, busyWaitMilliseconds);
    // Otherwise a misspelt "name" is silently read as a text.
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    connection.exec("PRAGMA synchronous = FULL");
    return connection;
}

bool changesSchema(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(u"CREATE", Qt::CaseInsensitive) ||
           text.startsWith(u"ALTER", Qt::CaseInsensitive) || text.startsWith(u"DROP", Qt::CaseInsensitive);
}

} // namespace

Engine::Engine(const QString& file, Access access)
    : file_(file), connection_(translating(file, [&] { return connect(file, access); }))
{
    noticeSchemaChange();
}

std::shared_ptr<Statement> Engine::prepared(const QString& sql)
{
    if (auto cached = statements_.value(sql))
        return cached;

    std::shared_ptr<Statement> statement;
    try {
        statement = compile(sql);
    } catch (const Error& error) {
        if (error.code() != ErrorCode::noSuchTable && error.code() != ErrorCode::noSuchField)
            throw;
        statement =
            compile(respelled(sql, tableNames(), [this](const QString& table) { return fieldNames(table); }));
    }
    if (statements_.size() >= mostCachedStatements)
        statements_.clear();
    statements_.insert(sql, statement);
    return statement;
}

std::shared_ptr<Statement> Engine::compile(const QString& sql) const
{
    return translating(file_, [&] { return std::make_shared<Statement>(connection_, sql); });
}

std::vector<Values> Engine::run(Statement& statement, const Values& parameters)
{
    // After a full disk or an I/O error SQLite may end the transaction by itself. Work that goes on
    // regardless must not be stored piecemeal.
    if (openTransactions_ > 0 && sqlite3_get_autocommit(connection_.getHandle()))
        throw Error(ErrorCode::databaseFailure, "Запись в базу данных отменена из-за ошибки: " + file_);
    try {
        return translating(file_, [&] { return statement.run(parameters); });
    } catch (const Error&) {
        statements_.clear(); // the cause may be a schema that another program has changed
        throw;
    }
}

std::vector<Values> Engine::run(const QString& sql, const Values& parameters)
{
    return run(*prepared(sql), parameters);
}

int Engine::execute(const QString& sql, const Values& parameters)
{
    const int before = connection_.getTotalChanges();
    run(sql, parameters);
    if (changesSchema(sql))
        statements_.clear();
    return connection_.getTotalChanges() == before ? 0 : connection_.getChanges();
}

void Engine::transaction(const std::function<void()>& work)
{
    const bool outermost = openTransactions_ == 0;
    run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++openTransactions_;
    const auto leave = qScopeGuard([this] { --openTransactions_; });
    auto undo = qScopeGuard([&] { rollBack(outermost); });
    if (outermost)
        noticeSchemaChange();
    work();
    run(outermost ? "COMMIT" : "RELEASE nested");
    undo.dismiss();
}

void Engine::reading(const std::function<void()>& work)
{
    // Unlike BEGIN, a savepoint may stand inside a transaction too. The first query takes the lock.
    run("SAVEPOINT reading");
    const auto release = qScopeGuard([this] { connection_.tryExec("RELEASE reading"); });
    work();
}

void Engine::rollBack(bool outermost) noexcept
{
    if (outermost || connection_.tryExec("ROLLBACK TO nested; RELEASE nested") != SQLITE_OK)
        connection_.tryExec("ROLLBACK");
    statements_.clear(); // they may know of fields that are gone again
}

/// A prepared statement remembers its fields, and another running copy may have added some.
void Engine::noticeSchemaChange()
{
    const Value version = run("PRAGMA schema_version").at(0).at(0);
    if (std::exchange(schemaVersion_, version) == version)
        return;
    // SQLite itself prepares from its old picture of the schema until some statement reads a table.
    run("SELECT 1 FROM sqlite_schema LIMIT 1");
    statements_.clear();
}

QStringList Engine::tableNames()
{
    return firstColumn("SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')", {});
}

QStringList Engine::fieldNames(const QString& table)
{
    return firstColumn("SELECT name FROM pragma_table_info(?)", {table});
}

QStringList Engine::firstColumn(const QString& sql, const Values& parameters)
{
    QStringList texts;
    for (const Values& row : run(*compile(sql), parameters))
        texts << row.front().text();
    return texts;
}

} // namespace orimanta::db
