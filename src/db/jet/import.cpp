/*
 * Fills an empty SQLite base from an Access file, one table at a time. For each table that
 * readTables hands over, importTable turns the columns into a CREATE TABLE statement and then
 * passes the rows one by one to an INSERT. The look-up indexes come last. Defaults go through
 * sqlDefault, whose empty answer means that the column gets no DEFAULT clause.
 */
#include "db/jet/import.h"

#include "db/indexes.h"
#include "db/jet/reader.h"
#include "util/regional.h"

#include <QLocale>

#include <algorithm>

namespace orimanta::db::jet {

namespace {

/// A definition takes no parameters.
QString literal(QString text)
{
    return '\'' + text.replace('\'', "''") + '\'';
}

bool isOneOf(const QString& text, const QStringList& words)
{
    return words.contains(text, Qt::CaseInsensitive);
}

QString withoutQuotes(const QString& text)
{
    // Without the size check a lone quote mark would count as both the opening and the closing
    // one, and the length to cut out would be -1.
    const bool isQuoted = text.size() >= 2 && text.startsWith('"') && text.endsWith('"');
    return isQuoted ? text.sliced(1, text.size() - 2).replace("\"\"", "\"") : text;
}

QString dateDefault(const QString& expression)
{
    // SQLite takes an expression as a default only in parentheses, and works it out anew at each
    // insert.
    if (isOneOf(expression, {"Now()"}))
        return "(datetime('now', 'localtime'))";
    if (isOneOf(expression, {"Date()"}))
        return "(datetime('now', 'localtime', 'start of day'))";
    // The month comes first: #3/8/2024# gives '2024-03-08 00:00:00'. Text of another form gives an
    // invalid date and so no default.
    const QDate date = QDate::fromString(expression, "#M/d/yyyy#");
    return date.isValid() ? literal(date.toString(Qt::ISODate) + " 00:00:00") : QString();
}

QString definitionOf(const Column& column)
{
    const QString definition = quoted(column.field.name) + ' ' + column.field.sqlType();
    if (column.isCounter)
        return definition + " PRIMARY KEY AUTOINCREMENT";
    const QString value = sqlDefault(column.defaultValue, column.field.type);
    return value.isEmpty() ? definition : definition + " DEFAULT " + value;
}

void importTable(const Table& table, const Database& target)
{
    QStringList definitions;
    for (const Column& column : table.columns)
        definitions << definitionOf(column);
    target.execute(QString("CREATE TABLE %1 (%2)").arg(quoted(table.name), definitions.join(", ")));

    // A deleted supplier or point leaves its prices behind, so its number must not be given out again.
    if (std::ranges::any_of(table.columns, &Column::isCounter))
        target.execute("INSERT INTO sqlite_sequence VALUES (?, ?)",
                       {table.name, std::max(table.lastCounter, 0)});

    // The values are bound by position, so a row must hold one value for each column, in the order
    // of table.columns.
    const QString insert = QString("INSERT INTO %1 VALUES (%2)")
                               .arg(quoted(table.name), QStringList(definitions.size(), "?").join(", "));
    table.readRows([&](const Values& row) { target.execute(insert, row); });
}

} // namespace

void importTables(const QString& accessFile, const Database& target)
{
    readTables(accessFile, [&](const Table& table) { importTable(table, target); });
    addLookUpIndexes(target);
}

QString sqlDefault(const QString& expression, FieldType type)
{
    const QString text = expression.trimmed().sliced(expression.trimmed().startsWith('=') ? 1 : 0).trimmed();
    // A boolean field gets a default in any case: an empty or unknown expression gives 0.
    if (type == FieldType::boolean)
        return isOneOf(text, {"Yes", "True", "On", "-1", "1"}) ? "1" : "0";
    if (type == FieldType::date)
        return dateDefault(text);

    const QString constant = withoutQuotes(text);
    const std::optional<double> number = parseStoredNumber(constant);
    if (type != FieldType::text)
        return number ? QString::number(*number, 'g', QLocale::FloatingPointShortest) : QString();
    // Only text without quotes can be a formula: Date() is dropped here, while "Date()" in quotes
    // stays a constant. Likewise an empty expression gives no default, but a pair of quotes gives
    // the empty text ''.
    const bool isFormula =
        constant == text && (text.isEmpty() || text.contains('(') || isOneOf(text, {"Null"}));
    return isFormula ? QString() : literal(constant);
}

} // namespace orimanta::db::jet
