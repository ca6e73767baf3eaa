/*
 * Wraps one SQLite connection and turns a failed call into a std::runtime_error with the
 * connection's own message. A statement from prepare can be run again and again, since run resets
 * it, and rows copies a whole result into values that outlive their statement.
 */
#include "bare_base.h"

#include <stdexcept>

namespace orimanta::bench {

BareBase::BareBase(const QString& file)
{
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(qUtf8Printable(file), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Even a failed open normally yields a handle. Owning it before the check lets check read its
    // message, and the throw then closes it.
    connection_.reset(connection, sqlite3_close_v2);
    check(result == SQLITE_OK);
    run("PRAGMA synchronous = FULL");
}

BareBase::Statement BareBase::prepare(const QString& sql) const
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), qUtf8Printable(sql), -1, &statement, nullptr) == SQLITE_OK);
    return {statement, sqlite3_finalize};
}

int BareBase::run(const Statement& statement, const Row& parameters) const
{
    // SQLite numbers parameters from 1, hence the increment before use.
    for (int position = 0; const auto& value : parameters)
        check(sqlite3_bind_value(statement.get(), ++position, value.get()) == SQLITE_OK);
    int count = 0;
    while (step(statement))
        ++count;
    sqlite3_reset(statement.get());
    return count;
}

std::vector<BareBase::Row> BareBase::rows(const QString& sql) const
{
    std::vector<Row> rows;
    for (const Statement statement = prepare(sql); step(statement);) {
        Row& row = rows.emplace_back();
        // A column's value lasts only until the next step, so each one is duplicated and freed
        // with its Row.
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
            row.emplace_back(sqlite3_value_dup(sqlite3_column_value(statement.get(), column)),
                             sqlite3_value_free);
    }
    return rows;
}

bool BareBase::step(const Statement& statement) const
{
    const int result = sqlite3_step(statement.get());
    check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

void BareBase::check(bool succeeded) const
{
    if (!succeeded)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

} // namespace orimanta::bench
