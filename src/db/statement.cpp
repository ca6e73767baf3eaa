/*
 * Runs prepared SQLite statements with Values going in and coming out. The constructor compiles
 * the SQL and keeps the name and declared type of each result column. After that, run() binds the
 * parameters, steps to the end, turns each row into Values by those types and resets the statement
 * on its way out. Texts are bound without a copy from buffers that the Statement owns, so the
 * buffers must stay unchanged while it steps. Dates travel as text such as "2024-03-05 14:30:00".
 */
#include "db/statement.h"

#include "error.h"

#include <QScopeGuard>
#include <QStringEncoder>

#include <SQLiteCpp/Column.h>

#include <array>
#include <cstdio>

namespace orimanta::db {

namespace {

/// The form of SQLite's own date functions. Written by hand: Qt's formatting costs more than the insert.
std::string isoText(const QDateTime& moment)
{
    int year = 0, month = 0, day = 0;
    moment.date().getDate(&year, &month, &day);
    const QTime time = moment.time();
    // Six ints of at most 11 characters, five separators and the closing zero make 72, so 80 holds
    // even absurd parts. Milliseconds are dropped.
    std::array<char, 80> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, time.hour(),
                  time.minute(), time.second());
    return text.data();
}

/// A text that is no ISO date stays a text, so that only the reader of that field fails.
Value fromIsoText(const QString& text)
{
    // In "2024-03-05 14:30:00" the first ten characters are the date, the one after them is
    // skipped whatever it is, and the rest is the time. A text of ten characters or fewer gets
    // midnight.
    constexpr int dateLength = 10;
    const QStringView view(text);
    const QDate date = QDate::fromString(view.left(dateLength), Qt::ISODate);
    const QTime time =
        text.size() > dateLength ? QTime::fromString(view.mid(dateLength + 1), Qt::ISODate) : QTime(0, 0);
    return date.isValid() && time.isValid() ? Value(QDateTime(date, time, Qt::UTC)) : Value(text);
}

Value valueOf(const SQLite::Column& column, FieldType type)
{
    // What SQLite stored decides, since a column may hold values of another type than it declares.
    // The declared type matters in two cases: an integer in a boolean field and a text in a date
    // field. A number in a date field stays a number.
    const int stored = column.getType();
    if (stored == SQLite::Null)
        return {};
    if (stored == SQLite::INTEGER)
        return type == FieldType::boolean ? Value(column.getInt64() != 0) : Value(column.getInt64());
    if (stored == SQLite::FLOAT)
        return column.getDouble();
    // The text is fetched before its length, because SQLite's conversion to UTF-8 can change the
    // number of bytes.
    const char* bytes = column.getText();
    QString text = QString::fromUtf8(bytes, column.getBytes());
    return type == FieldType::date ? fromIsoText(text) : Value(std::move(text));
}

QString declaredType(const SQLite::Statement& statement, int column)
{
    try {
        return statement.getColumnDeclaredType(column);
    } catch (const SQLite::Exception&) {
        return {}; // the only way in which SQLiteCpp tells of a computed field
    }
}

// Has one overload for each alternative of Value::Data, and std::visit picks by the type held. The
// buffer is used for texts alone and must outlive the run.
struct Binder {
    SQLite::Statement& statement;
    int index;
    std::string& buffer;

    void operator()(std::monostate) const { statement.bind(index); }
    void operator()(std::int64_t whole) const { statement.bind(index, whole); }
    void operator()(double real) const { statement.bind(index, real); }
    void operator()(const QString& text) const
    {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        // requiredSpace is an upper bound, so the second resize cuts the buffer to the bytes
        // written: "Суп" has three characters and ends as six bytes.
        buffer.resize(utf8.requiredSpace(text.size()));
        buffer.resize(utf8.appendToBuffer(buffer.data(), text) - buffer.data());
        statement.bindNoCopy(index, buffer);
    }
    void operator()(const QDateTime& moment) const { statement.bind(index, isoText(moment)); }
    void operator()(bool on) const { statement.bind(index, on ? 1 : 0); }
};

} // namespace

Statement::Statement(const SQLite::Database& connection, const QString& sql)
    : statement_(connection, sql.toStdString())
{
    for (int column = 0; column < statement_.getColumnCount(); ++column)
        fields_.append(Field::declared(statement_.getColumnName(column), declaredType(statement_, column)));
}

std::vector<Values> Statement::run(const Values& parameters)
{
    // Resets on every way out, exceptions included, since a statement left in mid-step would keep
    // its read lock. tryReset reports by its result and does not throw, as a scope guard needs.
    const auto release = qScopeGuard([this] { statement_.tryReset(); });
    bind(parameters);
    std::vector<Values> rows;
    while (statement_.executeStep()) {
        // SQLite compiles a statement again during a step when the schema has changed, so the
        // names can be compared only after the first step, and must be before the first row is
        // read.
        if (rows.empty())
            requireSameFields();
        rows.push_back(row());
    }
    return rows;
}

void Statement::bind(const Values& parameters)
{
    // A parameter left out would silently keep the value of the previous run.
    if (std::ssize(parameters) != statement_.getBindParameterCount())
        throw Error(ErrorCode::invalidArgument, "Неверное число параметров запроса к базе данных");
    // Done once, before the loop. A resize in between could move the strings and leave SQLite with
    // pointers to their old places.
    boundTexts_.resize(parameters.size());
    for (int i = 0; i < std::ssize(parameters); ++i)
        std::visit(Binder{statement_, i + 1, boundTexts_[i]}, parameters[i].data());
}

/// When another program drops a field, SQLite expands "*" anew and the later fields shift.
void Statement::requireSameFields() const
{
    // A dropped field moves the last one off its place, so one comparison notices it. A statement
    // that has given a row has at least one column, hence the index is not below zero.
    const int last = fields_.count() - 1;
    if (fields_[last].name != statement_.getColumnName(last))
        throw Error(ErrorCode::databaseFailure, "Структура базы данных изменена другой программой");
}

Values Statement::row() const
{
    Values values;
    values.reserve(fields_.count());
    for (int column = 0; column < fields_.count(); ++column)
        values.push_back(valueOf(statement_.getColumn(column), fields_[column].type));
    return values;
}

} // namespace orimanta::db
