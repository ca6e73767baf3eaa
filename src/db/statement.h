#pragma once

#include "db/field.h"

#include <SQLiteCpp/Statement.h>

namespace orimanta::db {

/// A prepared statement that speaks in Values. It holds no lock between calls. Failures are
/// SQLiteCpp's exceptions, which the engine translates.
class Statement {
public:
    Statement(const SQLite::Database& connection, const QString& sql);

    const Fields& fields() const { return fields_; }
    /// Runs the statement to its end and gives the rows, if it makes any.
    std::vector<Values> run(const Values& parameters);

private:
    void bind(const Values& parameters);
    void requireSameFields() const;
    Values row() const;

    SQLite::Statement statement_;
    Fields fields_;
    std::vector<std::string> boundTexts_; ///< by parameter; reused, so that a row allocates nothing
};

} // namespace orimanta::db
