#pragma once

#include <QString>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace orimanta::bench {

/// SQLite with nothing of ours in between, as durable as the program's bases.
class BareBase {
public:
    using Statement = std::shared_ptr<sqlite3_stmt>;
    using Row = std::vector<std::shared_ptr<sqlite3_value>>;

    explicit BareBase(const QString& file);

    Statement prepare(const QString& sql) const;
    /// Steps through the result without looking at it, and gives the number of its rows.
    int run(const Statement& statement, const Row& parameters = {}) const;
    int run(const QString& sql) const { return run(prepare(sql)); }
    std::vector<Row> rows(const QString& sql) const;

private:
    bool step(const Statement& statement) const;
    void check(bool succeeded) const;

    std::shared_ptr<sqlite3> connection_;
};

} // namespace orimanta::bench
