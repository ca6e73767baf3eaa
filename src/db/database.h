#pragma once

#include "db/record_set.h"

#include <functional>

namespace orimanta::db {

/// A table or field name as an SQL identifier, whatever characters it holds.
QString quoted(const QString& name);

enum class Access { readOnly, readWrite, create };

class Engine;

/// One open SQLite base. Copies and record sets share the connection, which closes with the last.
///
/// Values reach SQL only as "?" parameters. Names in quotes or [brackets] are matched without regard
/// to case, Cyrillic included, so write every Cyrillic name that way. Every failure throws.
class Database {
public:
    Database(const QString& file, Access access);

    QString file() const;

    /// Rows to read. Table order needs "ORDER BY rowid".
    RecordSet Open_Query(const QString& sql, const Values& parameters = {}) const;
    /// Rows to read and write: those of the table that meet the condition, in table order.
    RecordSet Open_Table(const QString& table, const QString& condition = {},
                         const Values& parameters = {}) const;
    /// Runs one statement and gives the number of rows that it changed.
    int execute(const QString& sql, const Values& parameters = {}) const;

    /// All the writes of the work, or none when it throws. The write lock is taken first, so what
    /// the work reads stays true. Transactions nest. The work must not wait for the user.
    void transaction(const std::function<void()>& work) const;
    /// The queries of the work see one state of the base, and lock the file once instead of once each.
    /// The work must neither write nor wait for the user.
    void reading(const std::function<void()>& work) const;

    /// A table of exactly this name, letter case included.
    bool Table_Exists(const QString& name) const;
    /// A table that a query would find.
    bool hasTable(const QString& name) const;
    QStringList tableNames() const;

private:
    std::shared_ptr<Engine> engine_;
};

} // namespace orimanta::db
