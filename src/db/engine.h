#pragma once

#include "db/database.h"
#include "db/statement.h"

#include <SQLiteCpp/Database.h>

namespace orimanta::db {

/// The SQLite connection behind a Database and its record sets. Each statement is prepared once,
/// and every failure leaves as an Error.
class Engine {
public:
    Engine(const QString& file, Access access);

    const QString& file() const { return file_; }

    std::shared_ptr<Statement> prepared(const QString& sql);
    std::vector<Values> run(Statement& statement, const Values& parameters);
    std::vector<Values> run(const QString& sql, const Values& parameters = {});
    /// Any statement, also one that changes the schema. Gives the number of rows that it changed.
    int execute(const QString& sql, const Values& parameters);
    std::int64_t lastInsertedRow() const { return connection_.getLastInsertRowid(); }

    void transaction(const std::function<void()>& work);
    void reading(const std::function<void()>& work);

    QStringList tableNames();
    QStringList fieldNames(const QString& table);

private:
    std::shared_ptr<Statement> compile(const QString& sql) const;
    QStringList firstColumn(const QString& sql, const Values& parameters);
    void noticeSchemaChange();
    void rollBack(bool outermost) noexcept;

    QString file_;
    SQLite::Database connection_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    Value schemaVersion_;
    int openTransactions_ = 0;
};

} // namespace orimanta::db
