/*
 * Maps the declared SQL types of columns to field types and back, and converts values to them.
 * Field::declared and Field::sqlType share one table of names, so a type added there works in both
 * directions. Fields keeps the fields in order, with a hash beside them for finding one by name.
 */
#include "db/field.h"

#include "error.h"
#include "util/regional.h"

#include <array>

namespace orimanta::db {

namespace {

struct TypeName {
    FieldType type;
    const char* name;
};

constexpr std::array<TypeName, 5> typeNames{{
    {FieldType::integer, "INTEGER"},
    {FieldType::real, "REAL"},
    {FieldType::text, "TEXT"},
    {FieldType::date, "DATE"},
    {FieldType::boolean, "BOOLEAN"},
}};

QString fitting(QString text, int size)
{
    // The size counts QString's UTF-16 units, and 0 means no limit.
    if (size > 0 && text.size() > size)
        throw Error(ErrorCode::overflow, QString("Текст длиннее допустимых %1 знаков").arg(size));
    return text;
}

QDateTime valid(QDateTime moment)
{
    if (!moment.isValid())
        throw Error(ErrorCode::typeMismatch, "Недопустимая дата");
    return moment;
}

} // namespace

Field Field::declared(const QString& name, const QString& sqlType)
{
    for (const TypeName& known : typeNames) {
        // Only the beginning has to match, so a size may follow: "TEXT(255)" gives 255, while
        // "INTEGER" has no bracket and its empty section reads as 0. An unknown type makes the
        // field untyped.
        if (sqlType.startsWith(QLatin1String(known.name), Qt::CaseInsensitive))
            return {name, known.type, sqlType.section('(', 1).section(')', 0, 0).toInt()};
    }
    return {name};
}

QString Field::sqlType() const
{
    for (const TypeName& known : typeNames) {
        if (known.type == type)
            return size > 0 ? QString("%1(%2)").arg(known.name).arg(size) : known.name;
    }
    return {};
}

Value Field::converted(const Value& value) const
{
    // Null passes for every type, so a required field is not enforced here.
    if (value.isNull())
        return value;
    switch (type) {
    case FieldType::integer:
        return value.whole();
    case FieldType::real:
        return withoutOverflow(value.number());
    case FieldType::text:
        return fitting(value.text(), size);
    case FieldType::date:
        return valid(*value.date());
    case FieldType::boolean:
        return value.flag();
    case FieldType::untyped:
        break;
    }
    return value;
}

void Fields::append(const Field& field)
{
    for (const QString& key : {field.name, field.name.toCaseFolded()}) {
        // count() is still the index of the field about to be added. When a query has two fields
        // named ID, the first keeps the entry.
        if (!indexes_.contains(key))
            indexes_.insert(key, count());
    }
    fields_ << field;
    names_ << field.name;
}

int Fields::indexOf(const QString& name) const
{
    const int exact = indexes_.value(name, -1);
    return exact >= 0 ? exact : indexes_.value(name.toCaseFolded(), -1);
}

} // namespace orimanta::db
