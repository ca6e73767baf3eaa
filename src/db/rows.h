#pragma once

#include "db/engine.h"

namespace orimanta::db {

/// What a record set reads and writes, without the cursor.
class Rows {
public:
    /// The rows of a query.
    Rows(std::shared_ptr<Engine> engine, const QString& sql, Values parameters);
    /// The rows of a table that meet the condition.
    Rows(std::shared_ptr<Engine> engine, const QString& table, const QString& condition, Values parameters);

    const Fields& fields() const { return shape_->fields(); }
    bool writable() const { return !table_.isEmpty(); }
    bool areRead() const { return rows_.has_value(); }
    /// Reads them when first asked.
    const std::vector<Values>& all();

    std::int64_t insert(const Changes& changes);
    std::int64_t update(int index, const Changes& changes);
    void remove(int index);

private:
    QString selectSql(const QString& condition) const;
    Statement& insertStatement(const Changes& changes);
    /// The last parameter is the row's number. Gives its number after the change.
    Value changeRow(const QString& sql, const Values& parameters);

    std::shared_ptr<Engine> engine_;
    QString table_;                    ///< quoted; empty for a query
    std::shared_ptr<Statement> shape_; ///< gives the fields
    std::shared_ptr<Statement> select_;
    Values parameters_;
    std::optional<std::vector<Values>> rows_; ///< a table's rows end with their row number

    std::shared_ptr<Statement> insert_;
    std::vector<bool> insertedFields_;
};

} // namespace orimanta::db
