#pragma once

#include "db/value.h"

#include <QHash>
#include <QStringList>

namespace orimanta::db {

/// A computed field of a query is untyped: it gives what the engine gives.
enum class FieldType { untyped, integer, real, text, date, boolean };

struct Field {
    QString name;
    FieldType type = FieldType::untyped;
    int size = 0; ///< the most characters of a text; 0 for any length

    static Field declared(const QString& name, const QString& sqlType);
    /// "INTEGER", "TEXT(255)" and so on.
    QString sqlType() const;
    /// The value in this field's type. Throws when it does not convert or does not fit.
    Value converted(const Value& value) const;
};

/// The fields of a query, in order and by name.
class Fields {
public:
    void append(const Field& field);

    int count() const { return static_cast<int>(fields_.size()); }
    const Field& operator[](int index) const { return fields_[index]; }
    const QStringList& names() const { return names_; }
    /// Ignores case. Gives -1 for an unknown name.
    int indexOf(const QString& name) const;

private:
    QList<Field> fields_;
    QStringList names_;
    QHash<QString, int> indexes_; ///< by the exact and by the case-folded name
};

} // namespace orimanta::db
