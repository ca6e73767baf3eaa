/*
 * Runs a record set's SQL through the shared engine, holds the rows in memory once they are read,
 * and writes changes back to the table. Rows of a table carry their rowid as one more value after
 * the fields, and updates and deletions find the row by it. Each write goes to the base first and
 * to the held rows after it, so a failed statement leaves those as they were.
 */
#include "db/rows.h"

#include "error.h"

#include <algorithm>

namespace orimanta::db {

namespace {

// Goes through the fields in the same order as changedValues, so that each placeholder meets its
// own value.
QStringList changedNames(const Fields& fields, const Changes& changes)
{
    QStringList names;
    for (int field = 0; field < fields.count(); ++field) {
        if (changes[field])
            names << quoted(fields[field].name);
    }
    return names;
}

Values changedValues(const Changes& changes)
{
    Values values;
    values.reserve(changes.size());
    for (const std::optional<Value>& change : changes) {
        if (change)
            values.push_back(*change);
    }
    return values;
}

} // namespace

Rows::Rows(std::shared_ptr<Engine> engine, const QString& sql, Values parameters)
    : engine_(std::move(engine)), shape_(engine_->prepared(sql)), select_(shape_),
      parameters_(std::move(parameters))
{
}

// shape_ leaves out the rowid, so that it does not count as a field, while select_ adds it. Both
// initialisers use table_, which must therefore be declared before them in the class.
Rows::Rows(std::shared_ptr<Engine> engine, const QString& table, const QString& condition, Values parameters)
    : engine_(std::move(engine)), table_(quoted(table)), shape_(engine_->prepared("SELECT * FROM " + table_)),
      select_(engine_->prepared(selectSql(condition))), parameters_(std::move(parameters))
{
}

QString Rows::selectSql(const QString& condition) const
{
    return "SELECT *, rowid FROM " + table_ + (condition.isEmpty() ? "" : " WHERE " + condition) +
           " ORDER BY rowid";
}

const std::vector<Values>& Rows::all()
{
    if (!rows_)
        rows_ = engine_->run(*select_, parameters_);
    return *rows_;
}

std::int64_t Rows::insert(const Changes& changes)
{
    engine_->run(insertStatement(changes), changedValues(changes));
    const std::int64_t number = engine_->lastInsertedRow();
    // If the rows have not been read yet, a later all() queries the base itself. Otherwise the new
    // row goes to the end, even if it does not meet the condition of the original query.
    if (rows_) { // read back, for the counter and the defaults
        for (Values& row : engine_->run(selectSql("rowid = ?"), {number}))
            rows_->push_back(std::move(row));
    }
    return number;
}

/// Names only the fields that were set, so that the others get their defaults.
Statement& Rows::insertStatement(const Changes& changes)
{
    const auto isSet = [](const std::optional<Value>& change) { return change.has_value(); };
    // Inserts that set the same fields as the last one reuse its statement, so a run of similar
    // rows is prepared once.
    if (insert_ && std::ranges::equal(changes, insertedFields_, {}, isSet))
        return *insert_;

    const QStringList names = changedNames(fields(), changes);
    const QString values =
        names.isEmpty()
            ? " DEFAULT VALUES"
            : QString(" (%1) VALUES (%2)").arg(names.join(", "), QStringList(names.size(), "?").join(", "));
    // If preparing throws, insert_ and insertedFields_ both keep their old state and still match.
    insert_ = engine_->prepared("INSERT INTO " + table_ + values);
    insertedFields_.resize(changes.size());
    std::transform(changes.begin(), changes.end(), insertedFields_.begin(), isSet);
    return *insert_;
}

std::int64_t Rows::update(int index, const Changes& changes)
{
    Values& row = rows_->at(index);
    Values parameters = changedValues(changes);
    if (!parameters.empty()) {
        // The rowid goes last because its placeholder follows those of SET: two changed fields
        // make three parameters.
        parameters.push_back(row.back());
        // A new value of the counter is a new row number too.
        row.back() =
            changeRow("UPDATE " + table_ + " SET " + changedNames(fields(), changes).join(" = ?, ") + " = ?",
                      parameters);
    }
    // The held row takes the values as they were given; unlike insert, this does not read them
    // back.
    for (int field = 0; field < fields().count(); ++field) {
        if (changes[field])
            row[field] = *changes[field];
    }
    return std::get<std::int64_t>(row.back().data());
}

void Rows::remove(int index)
{
    changeRow("DELETE FROM " + table_, {rows_->at(index).back()});
    // The later rows move up by one, which the record set's cursor relies on after a deletion.
    rows_->erase(rows_->begin() + index);
}

// RETURNING shows whether a row was hit and under which number it now stands: changing a counter
// from 7 to 9 gives 9. No result means that no row has this number any more.
Value Rows::changeRow(const QString& sql, const Values& parameters)
{
    const std::vector<Values> changed = engine_->run(sql + " WHERE rowid = ? RETURNING rowid", parameters);
    if (changed.empty())
        throw Error(ErrorCode::noCurrentRow, "Запись уже удалена из базы данных");
    return changed.front().front();
}

} // namespace orimanta::db
